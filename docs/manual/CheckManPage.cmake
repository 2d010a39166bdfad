# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the manual page tarvo(1) (MAN_PAGE) describes every command and option that the
# program (TARVO) names in --help and in each command's help.
file(READ ${MAN_PAGE} page)
string(REPLACE "\\-" "-" page "${page}")
string(REGEX REPLACE "\\\\f[BIRP]" "" page "${page}")

function(help_text out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE=
                            ${TARVO} ${ARGN}
                    RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE errors)
    set(${out} "${text}" PARENT_SCOPE)
    set(${out}_status ${status} PARENT_SCOPE)
endfunction()

help_text(usage --help)
if(NOT usage_status EQUAL 0)
    message(FATAL_ERROR "tarvo --help failed: ${usage_status}")
endif()
string(REGEX MATCHALL "\n  tarvo [a-z][a-z-]*" command_lines "${usage}")
set(commands "")
foreach(line IN LISTS command_lines)
    string(REGEX REPLACE "\n  tarvo " "" command "${line}")
    list(APPEND commands ${command})
endforeach()
list(REMOVE_DUPLICATES commands)
list(LENGTH commands command_count)
if(command_count LESS 10)
    message(FATAL_ERROR "found only these commands in tarvo --help: ${commands}")
endif()

set(missing "")
set(options_text "${usage}")
foreach(command IN LISTS commands)
    # Each command has an entry of its own in the COMMANDS section.
    if(NOT page MATCHES "\n\\.TP\n\\.BR? ${command}[ \n]")
        list(APPEND missing "command ${command}")
    endif()
    # Commands with a help of their own (the others' options are all in --help).
    help_text(command_help help ${command})
    if(command_help_status EQUAL 0)
        string(APPEND options_text "${command_help}")
    endif()
endforeach()

string(REGEX MATCHALL "--[a-z][a-z-]*" options "${options_text}")
list(REMOVE_DUPLICATES options)
foreach(option IN LISTS options)
    if(NOT page MATCHES "${option}([^a-z-]|$)")
        list(APPEND missing "option ${option}")
    endif()
endforeach()
# The exit statuses --help names.
string(REGEX MATCHALL "[0-9] (on success|when|for)" statuses "${usage}")
foreach(status IN LISTS statuses)
    string(SUBSTRING "${status}" 0 1 number)
    if(NOT page MATCHES "\n\\.B ${number}\n")
        list(APPEND missing "exit status ${number}")
    endif()
endforeach()
if(missing)
    string(REPLACE ";" "\n  " missing "${missing}")
    message(FATAL_ERROR "tarvo(1) lacks what --help names:\n  ${missing}")
endif()
