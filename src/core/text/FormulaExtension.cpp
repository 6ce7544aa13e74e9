#include "core/text/FormulaExtension.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "core/text/StringExtension.h"

namespace tavrelle {

namespace {

/// Recursive descent over an arithmetic expression.
class Calculator {
public:
    explicit Calculator(std::string_view expression) : rest(expression) {}

    double Whole() {
        const double value = Sum();
        Require(rest.empty());
        return value;
    }

private:
    double Sum() {
        for (double value = Product();;) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Operand();;) {
            if (Take('*')) {
                value *= Operand();
            } else if (Take('/')) {
                value /= Operand();
            } else {
                return value;
            }
        }
    }

    double Operand() {
        if (Take('-')) return -Operand();
        if (Take('+')) return Operand();
        double value = 0;
        if (Take('(')) {
            value = Sum();
            Require(Take(')'));
            return value;
        }
        const auto [end, error] = std::from_chars(rest.begin(), rest.end(), value);
        Require(error == std::errc{});
        rest = {end, rest.end()};
        return value;
    }

    bool Take(char sign) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (!rest.starts_with(sign)) return false;
        rest.remove_prefix(1);
        return true;
    }

    static void Require(bool holds) {
        if (!holds) throw std::invalid_argument("not an arithmetic expression");
    }

    std::string_view rest;
};

}  // namespace

std::string FormulaExtension::Numdesc(std::int64_t number) {
    return (number > 0 ? StringExtension::Green : StringExtension::Red)(std::to_string(number));
}

std::string FormulaExtension::NumdescNormal(int number) {
    return (number > 0 ? StringExtension::White : StringExtension::Red)(std::to_string(number));
}

std::string FormulaExtension::NumdescCn(int number) {
    return number >= 1 && number <= std::ssize(cnSymbol) ? cnSymbol.at(static_cast<std::size_t>(number - 1)) : "";
}

std::string FormulaExtension::Numdispose(std::int64_t number) {
    std::string digits = std::to_string(number);
    if (number < 1000) return digits;
    const std::size_t whole = (digits.size() - 1) % 3 + 1;
    return (whole == 1 ? fmt::format("{}.{}", digits[0], digits[1]) : digits.substr(0, whole)) +
           symbol.at((digits.size() - 1) / 3 - 1);
}

std::string FormulaExtension::FormatSize(std::int64_t size, std::string_view space) {
    std::int64_t unit = 1;
    for (const std::string_view name : {"B", "KB", "MB", "GB"}) {
        if (size < unit * 1024)
            return fmt::format(
                "{}{}{}", General(std::nearbyint(static_cast<double>(size) * 100 / static_cast<double>(unit)) / 100),
                space, name);
        unit *= 1024;
    }
    return std::to_string(size);
}

double FormulaExtension::Formula(std::string_view expression) {
    return Calculator(expression).Whole();
}

Vec2 FormulaExtension::GetExtendedPoint(Vec2 start, Vec2 end, float distance) {
    return start == end ? start : start + glm::normalize(end - start) * distance;
}

}  // namespace tavrelle
