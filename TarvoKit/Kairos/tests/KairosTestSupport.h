// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/Kairos.h"

#include <gtest/gtest.h>

#include <unicode/timezone.h>

#include <memory>
#include <string>

namespace tarvo::kairos::test {

// The instant of a wall-clock time in the current default zone.
inline Date localDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    DateFields fields;
    fields.year = year;
    fields.month = month;
    fields.day = day;
    fields.hour = hour;
    fields.minute = minute;
    fields.second = second;
    return Calendar::date(fields).value();
}

// Sets ICU's default zone for the lifetime of the object, then restores the previous one.
class ScopedZone {
public:
    explicit ScopedZone(const char* zoneId)
        : m_previous(icu::TimeZone::createDefault()) {
        if (!Calendar::setDefaultTimeZone(zoneId))
            ADD_FAILURE() << "unknown zone " << zoneId;
    }
    ~ScopedZone() { icu::TimeZone::adoptDefault(m_previous.release()); }
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

private:
    std::unique_ptr<icu::TimeZone> m_previous;
};

// Pins the zone (Europe/Berlin unless a test changes it) and restores Kairos's settings.
class KairosTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Calendar::setDefaultTimeZone("Europe/Berlin"));
        resetSettings();
    }
    void TearDown() override { resetSettings(); }

    static void resetSettings() {
        Kairos::sixMinutesFixBefore1900 = false;
        Kairos::preferredLanguage = std::nullopt;
        Kairos::defaultImpliedHour = 12;
        Kairos::defaultImpliedMinute = 0;
        Kairos::defaultImpliedSecond = 0;
        Kairos::defaultImpliedMillisecond = 0;
    }
};

} // namespace tarvo::kairos::test
