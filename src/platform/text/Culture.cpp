/*
 * Formats numbers and dates and compares strings with ICU, by one locale that the whole process
 * shares. The public functions reach it through `current()`, which begins with the system's locale
 * until `set` replaces it. The number functions differ in the value, precision, grouping and unit
 * they hand to `format`. The collator and one date format are built on first use and kept beside
 * the locale they were made for.
 */
#include "platform/text/Culture.h"

#include "platform/base/Error.h"

#include <unicode/coll.h>
#include <unicode/datefmt.h>
#include <unicode/numberformatter.h>
#include <unicode/numsys.h>

#include <memory>

namespace tq::culture {
namespace {

icu::Locale systemLocale() {
    // The "C" locale sorts by code point and has no group separator, which no player expects.
    const icu::Locale& locale = icu::Locale::getDefault();
    // ICU turns the C locale into `en_US_POSIX`, so the variant gives it away.
    const bool plain = std::string_view(locale.getVariant()) == "POSIX" || std::string_view(locale.getName()) == "c";
    return plain ? icu::Locale::getUS() : locale;
}

struct Culture {
    icu::Locale locale = systemLocale();
    std::unique_ptr<icu::Collator> collator;
    std::unique_ptr<icu::DateFormat> dateFormat;
};

Culture& current() {
    static Culture culture;
    return culture;
}

void check(UErrorCode status) {
    if (U_FAILURE(status))
        fail("the system's locale data cannot be used: {}", u_errorName(status));
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

std::string format(double value, const icu::number::Precision& precision, bool withGroups,
                   const icu::MeasureUnit& unit = icu::MeasureUnit()) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(current().locale)
                                        .unit(unit)
                                        .adoptSymbols(icu::NumberingSystem::createInstanceByName("latn", status))
                                        .precision(precision)
                                        .roundingMode(UNUM_ROUND_HALFUP)
                                        .sign(UNUM_SIGN_NEGATIVE)
                                        .grouping(withGroups ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF)
                                        .formatDouble(value, status)
                                        .toString(status);
    check(status);
    return toUtf8(text);
}

}  // namespace

// Replacing the whole struct also drops the collator and date format of the old locale. An empty
// name runs `systemLocale` again.
void set(std::string_view locale) {
    current() = locale.empty() ? Culture{} : Culture{icu::Locale(std::string(locale).c_str())};
}

// Zero means equal in the locale's order, not equal in bytes: é may be one code point or an e with
// a combining accent.
int compare(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    auto& collator = current().collator;
    if (!collator)
        collator.reset(icu::Collator::createInstance(current().locale, status));
    check(status);
    return collator->compareUTF8(a, b, status);
}

std::string fixed(double value, int decimals) {
    return format(value, icu::number::Precision::fixedFraction(decimals), false);
}

std::string grouped(double value, int decimals) {
    return format(value, icu::number::Precision::fixedFraction(decimals), true);
}

std::string trimmed(double value, int maxDecimals) {
    return format(value, icu::number::Precision::maxFraction(maxDecimals), false);
}

// The unit adds the sign without multiplying: 50 gives 50%, not 5000%.
std::string percent(double value, int maxDecimals) {
    return format(value, icu::number::Precision::maxFraction(maxDecimals), false, icu::MeasureUnit::getPercent());
}

std::string shortest(float value) {
    // Widening the float itself would bring its binary error into view: 0.1 would read 0.10000000149.
    const double asWritten = std::strtod(fmt::format("{}", value).c_str(), nullptr);
    return format(asWritten, icu::number::Precision::unlimited(), false);
}

std::string dateAndTime(std::chrono::system_clock::time_point moment) {
    using icu::DateFormat;
    auto& form = current().dateFormat;
    if (!form)
        form.reset(DateFormat::createDateTimeInstance(DateFormat::kShort, DateFormat::kMedium, current().locale));
    // The factory reports failure by returning null, not through a status.
    check(form ? U_ZERO_ERROR : U_MISSING_RESOURCE_ERROR);
    icu::UnicodeString text;
    return toUtf8(form->format(std::chrono::duration<UDate, std::milli>(moment.time_since_epoch()).count(), text));
}

std::string dateAndTime(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    // A day past the month's end runs on into the next: 30 February 2023 becomes 2 March.
    const sys_days date =
        year_month_day(std::chrono::year(year), std::chrono::month(unsigned(month)), std::chrono::day(unsigned(day)));
    const system_clock::time_point moment = date + hours(hour) + minutes(minute) + seconds(second);
    // Made anew each time, since the one kept in `current()` must stay in local time.
    std::unique_ptr<icu::DateFormat> form(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort, icu::DateFormat::kMedium, current().locale));
    check(form ? U_ZERO_ERROR : U_MISSING_RESOURCE_ERROR);
    // Read in universal time, the moment above shows the clock's own figures.
    form->adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    icu::UnicodeString text;
    return toUtf8(form->format(duration<UDate, std::milli>(moment.time_since_epoch()).count(), text));
}

}  // namespace tq::culture
