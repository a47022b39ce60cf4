#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// Numbers, dates and sorting as the player's system locale has them. Never for what is written to files.
namespace tq::culture {

/// Uses this locale ("de_DE") from now on; an empty name means the system's again.
void set(std::string_view locale);

/// Negative, zero or positive, as `a` sorts before, with or after `b`.
int compare(std::string_view a, std::string_view b);

/// Exactly this many decimals, halves away from zero: 1234.50.
std::string fixed(double value, int decimals);

/// The same with group separators: 1,234.50.
std::string grouped(double value, int decimals = 0);

/// At most this many decimals, without trailing zeros: 1.5.
std::string trimmed(double value, int maxDecimals);

/// A percentage, 0 to 100, with at most this many decimals: 50%, or 50 % in French.
std::string percent(double value, int maxDecimals = 0);

/// As few digits as tell this float from its neighbours.
std::string shortest(float value);

/// The short date and the time with seconds, in local time.
std::string dateAndTime(std::chrono::system_clock::time_point moment);

/// The same for a date and time of day as a clock showed them, in no time zone.
std::string dateAndTime(int year, int month, int day, int hour, int minute, int second);

}  // namespace tq::culture
