#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// The one short form of money, prices, incomes and speed points: 999, 1.5K, 2.25M, and on through B, T, q, Q and s.
namespace NumberFormatter {

/// The suffix follows the letter: "2.5K/s".
std::string Format(double number, std::string_view suffix = {});
/// Goes through single precision.
std::string Format(int number, std::string_view suffix = {});

/// "$1.5K".
std::string Money(double amount);
/// "$1.5K/s", with the unit in the current language.
std::string MoneyPerSecond(double amount);

/// A countdown: "01:30:00". The hours go on past 24.
std::string Clock(std::chrono::seconds time);

} // namespace NumberFormatter
