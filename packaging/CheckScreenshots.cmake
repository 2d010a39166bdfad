# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every screenshot the metainfo (METAINFO) names is in the folder SCREENSHOTS, which
# the web site publishes, with the width and height the metainfo gives.
file(READ ${METAINFO} metainfo)
string(REGEX MATCHALL "<image type=\"source\" width=\"[0-9]+\" height=\"[0-9]+\">[^<]+</image>"
       images "${metainfo}")
if(NOT images)
    message(FATAL_ERROR "the metainfo names no screenshot")
endif()
foreach(image IN LISTS images)
    string(REGEX REPLACE ".*width=\"([0-9]+)\".*" "\\1" width "${image}")
    string(REGEX REPLACE ".*height=\"([0-9]+)\".*" "\\1" height "${image}")
    string(REGEX REPLACE ".*/([^/<]+)</image>" "\\1" name "${image}")
    set(file ${SCREENSHOTS}/${name})
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "the metainfo names ${name}, which ${SCREENSHOTS} lacks")
    endif()
    # A PNG's size: two 32-bit big-endian numbers at byte 16 (its IHDR chunk).
    file(READ ${file} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 hex_width)
    string(SUBSTRING "${header}" 8 8 hex_height)
    math(EXPR png_width "0x${hex_width}")
    math(EXPR png_height "0x${hex_height}")
    if(NOT png_width EQUAL width OR NOT png_height EQUAL height)
        message(FATAL_ERROR "${name} is ${png_width}x${png_height}; the metainfo says "
                            "${width}x${height}")
    endif()
endforeach()
