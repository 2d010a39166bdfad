// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Date.h"
#include "TarvoKit/Kairos/ParsedResult.h"
#include "TarvoKit/Kairos/parsers/en/ENQuantity.h"

namespace tarvo::kairos {

// "in 3 days", "within 2 hours": the date the quantity of units leads to from ref, on the
// result's start. Days, weeks, months and years fix the date and leave the time implied; hours,
// minutes and seconds imply the date and fix the time. False when the calendar cannot reach it.
bool applyDeadline(ParsedResult& result, Date ref, const ENQuantity& quantity, ENTimeUnit unit);

// "3 days ago": the date that lies the quantity of units before ref, on the result's start.
// Hours, minutes and seconds imply the date and fix the time; weeks imply the date and its
// weekday; days, months and years fix the date.
bool applyTimeAgo(ParsedResult& result, Date ref, const ENQuantity& quantity, ENTimeUnit unit);

} // namespace tarvo::kairos
