#include "core/storage/SerializationHelper.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace velmora {
namespace {

constexpr int FLOAT_DIGITS = 7;
/// The first whole number that seven digits write with an exponent.
constexpr float FIRST_WHOLE_WITH_EXPONENT = 1e7f;

/// The number without the white space around it and the plus before it, neither of which `from_chars` accepts.
std::string_view Bare(std::string_view text) {
    text = SerializationHelper::Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// A number written as the game writes it, with at most fifteen digits, a point between them and no exponent, read
/// as `from_chars` reads it: those digits make a whole number that a double holds exactly, and so does the power of
/// ten below it, and dividing one by the other rounds once, to the nearest double, as reading does. Anything else is
/// left to `from_chars`.
std::optional<double> ParsePlain(std::string_view text) {
    constexpr std::size_t MOST_DIGITS = 15;
    static constexpr std::array<double, MOST_DIGITS + 1> POWERS = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    std::uint64_t digits = 0;
    std::size_t count = 0;
    std::size_t point = text.size();
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (character == '.' && point == text.size() && index > 0 && index + 1 < text.size()) {
            point = index;
        } else if (character >= '0' && character <= '9' && count < MOST_DIGITS) {
            digits = digits * 10 + static_cast<std::uint64_t>(character - '0');
            ++count;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0) return std::nullopt;
    const double value = static_cast<double>(digits) / POWERS[text.size() - std::min(point + 1, text.size())];
    return negative ? -value : value;
}

std::string WithoutGroupSeparators(std::string_view text) {
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    const std::size_t wholeEnd = std::min(text.find_first_not_of("0123456789,", firstDigit), text.size());
    std::string plain;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] != ',' || index <= firstDigit || index >= wholeEnd) plain += text[index];
    }
    return plain;
}

template <class T>
T OrFail(const std::optional<T>& value, std::string_view text, std::string_view kind) {
    constexpr std::size_t LONGEST_QUOTE = 40;
    if (!value) throw ParseError(fmt::format("\"{}\" is not {}", text.substr(0, LONGEST_QUOTE), kind));
    return *value;
}

[[noreturn]] void FailMissingPiece(std::size_t index, std::size_t count) {
    throw ParseError(fmt::format("Expected at least {} fields but found {}", index + 1, count));
}

/// Hands the first N pieces that `Split` would cut to `read` in turn, without making a list of them: a map holds tens
/// of thousands of vectors and colours.
template <std::size_t N, class Read>
void ReadPieces(std::string_view text, char separator, Read&& read) {
    std::size_t start = 0;
    for (std::size_t index = 0; index < N; ++index) {
        if (text.empty() || start > text.size()) FailMissingPiece(index, index);
        const std::size_t end = std::min(text.find(separator, start), text.size());
        read(index, text.substr(start, end - start));
        start = end + 1;
    }
}

template <std::size_t N>
std::array<float, N> ReadFloats(std::string_view text) {
    std::array<float, N> values{};
    ReadPieces<N>(text, SerializationHelper::VECTOR_SEPARATOR, [&](std::size_t index, std::string_view piece) {
        SerializationHelper::Deserialize(values[index], piece);
    });
    return values;
}

/// Writes a number that is not whole and lies from 10^-4 to 10^7 as the general form with seven digits writes it,
/// without an exponent, and says whether it could. Those digits are the float's exact value rounded half to even at
/// the seventh digit, which is worked out here in whole numbers: the float is M · 2^-S, so the seven digits are
/// M · 10^K / 2^S. Where the estimate of the first digit's place was wrong, or rounding reached a power of ten, it
/// leaves the number to `std::to_chars`. Maps are mostly such numbers, and this is several times quicker.
bool AppendPlain(std::string& text, float value) {
    constexpr int LOWEST_PLACE = -4;
    constexpr int HIGHEST_PLACE = FLOAT_DIGITS - 1;
    constexpr std::uint32_t MANTISSA_BITS = 23;
    constexpr int EXPONENT_BIAS = 127;
    constexpr std::uint64_t LOWEST_DIGITS = 1'000'000;
    constexpr std::uint64_t PAST_DIGITS = 10'000'000;
    static constexpr std::array<double, HIGHEST_PLACE - LOWEST_PLACE + 2> POWERS = {1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1,
                                                                                    1e2,  1e3,  1e4,  1e5,  1e6, 1e7};
    static constexpr std::array<std::uint64_t, HIGHEST_PLACE - LOWEST_PLACE + 1> SCALES = {
        10'000'000'000, 1'000'000'000, 100'000'000, 10'000'000, 1'000'000, 100'000, 10'000, 1'000, 100, 10, 1};

    const double magnitude = std::abs(double{value});
    if (!(magnitude >= POWERS.front() && magnitude < POWERS.back())) return false;
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const int biased = static_cast<int>((bits >> MANTISSA_BITS) & 0xFF);
    if (biased == 0) return false;
    const int shift = EXPONENT_BIAS + static_cast<int>(MANTISSA_BITS) - biased;
    // A number of this size that is not whole has bits below the point.
    if (shift <= 0 || shift >= 64) return false;

    // The place of the first digit, from 10^-4 (0) to 10^6 (10).
    const auto place =
        static_cast<std::size_t>(std::upper_bound(POWERS.begin(), POWERS.end(), magnitude) - POWERS.begin() - 1);
    const std::uint64_t mantissa = (bits & ((1U << MANTISSA_BITS) - 1)) | (1U << MANTISSA_BITS);
    const std::uint64_t scaled = mantissa * SCALES[place];
    std::uint64_t digits = scaled >> shift;
    const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (digits & 1) != 0)) ++digits;
    // Seven digits of which the first is not a rounded power of ten: the place was right.
    if (digits <= LOWEST_DIGITS || digits >= PAST_DIGITS) return false;

    std::array<char, FLOAT_DIGITS> written{};
    for (auto digit = written.rbegin(); digit != written.rend(); ++digit, digits /= 10) {
        *digit = static_cast<char>('0' + digits % 10);
    }
    std::size_t last = written.size();
    while (written[last - 1] == '0') --last;

    if (value < 0) text += '-';
    const int firstPlace = static_cast<int>(place) + LOWEST_PLACE;
    if (firstPlace < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-firstPlace - 1), '0');
        text.append(written.data(), last);
        return true;
    }
    const auto whole = static_cast<std::size_t>(firstPlace + 1);
    text.append(written.data(), whole);
    if (last > whole) {
        text += '.';
        text.append(written.data() + whole, last - whole);
    }
    return true;
}

template <class T>
std::string Written(const T& value) {
    std::string text;
    SerializationHelper::Append(text, value);
    return text;
}

}  // namespace

std::string_view TextParts::operator[](std::size_t index) const {
    if (index >= size()) FailMissingPiece(index, size());
    return data()[index];
}

namespace SerializationHelper {

TextParts Split(std::string_view data, char separator) {
    TextParts parts;
    if (data.empty()) return parts;
    // Counted with the same search that cuts them, which skips a long run at a time: the lines of a map, or the cells
    // of its painted ground, are a text of megabytes.
    std::size_t count = 1;
    for (std::size_t end = data.find(separator); end != std::string_view::npos; end = data.find(separator, end + 1)) {
        ++count;
    }
    parts.reserve(count);
    for (std::size_t end = data.find(separator); end != std::string_view::npos; end = data.find(separator)) {
        parts.push_back(data.substr(0, end));
        data.remove_prefix(end + 1);
    }
    parts.push_back(data);
    return parts;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::optional<int> TryParseInt(std::string_view text) {
    return ParseWhole<int>(Bare(text));
}

std::optional<float> TryParseFloat(std::string_view text) {
    text = Bare(text);
    if (const std::optional<double> plain = ParsePlain(text)) return static_cast<float>(*plain);
    // Read as a double, for which a number too small for a float is no error.
    const std::optional<double> value = text.find(',') == std::string_view::npos
                                            ? ParseWhole<double>(text)
                                            : ParseWhole<double>(WithoutGroupSeparators(text));
    const bool fits = value && std::abs(*value) <= std::numeric_limits<float>::max();
    return fits ? std::optional(static_cast<float>(*value)) : std::nullopt;
}

std::string Serialize(int value) {
    return Written(value);
}

std::string Serialize(float value) {
    return Written(value);
}

std::string Serialize(Vec2 value) {
    return Written(value);
}

std::string Serialize(Vec2i value) {
    return Written(value);
}

std::string Serialize(Vec3 value) {
    return Written(value);
}

std::string Serialize(const std::vector<Vec3>& values) {
    return Written(values);
}

std::string Serialize(const Colour& value) {
    return Written(value);
}

void Append(std::string& text, int value) {
    std::array<char, std::numeric_limits<int>::digits10 + 3> digits{};
    const char* const end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    // A length, not a range: appending a range goes the long way round, by a general replacement.
    text.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

void Append(std::string& text, float value) {
    // What is not finite could never be read again, and would cost the player the whole record.
    if (value == 0 || !std::isfinite(value)) {
        text += '0';
        return;
    }
    // The general form writes a smaller whole number as its digits alone, and they come much cheaper as an int's.
    if (std::abs(value) < FIRST_WHOLE_WITH_EXPONENT && value == std::trunc(value)) {
        Append(text, static_cast<int>(value));
        return;
    }
    if (AppendPlain(text, value)) return;
    std::array<char, 24> digits{};
    char* const end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::general, FLOAT_DIGITS).ptr;
    std::replace(digits.begin(), end, 'e', 'E');
    text.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

void Append(std::string& text, Vec2 value) {
    AppendJoined(text, VECTOR_SEPARATOR, value.x, value.y);
}

void Append(std::string& text, Vec2i value) {
    AppendJoined(text, VECTOR_SEPARATOR, value.x, value.y);
}

void Append(std::string& text, Vec3 value) {
    AppendJoined(text, VECTOR_SEPARATOR, value.x, value.y, value.z);
}

void Append(std::string& text, const std::vector<Vec3>& values) {
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (index > 0) text += VECTOR_SEPARATOR;
        Append(text, values[index]);
    }
}

void Append(std::string& text, const Colour& value) {
    AppendJoined(text, VECTOR_SEPARATOR, value.r, value.g, value.b, value.a);
}

template <>
int Deserialize(std::string_view text) {
    return TryParseInt(text).value_or(-1);
}

template <>
std::uint8_t Deserialize(std::string_view text) {
    // A byte may carry a sign like any number, so "-0" is 0.
    const std::optional<int> value = ParseWhole<int>(Bare(text));
    const bool fits = value && *value >= 0 && *value <= std::numeric_limits<std::uint8_t>::max();
    return OrFail(fits ? std::optional(static_cast<std::uint8_t>(*value)) : std::nullopt, text,
                  "a number from 0 to 255");
}

template <>
float Deserialize(std::string_view text) {
    return OrFail(TryParseFloat(text), text, "a number");
}

template <>
bool Deserialize(std::string_view text) {
    return Deserialize<int>(text) == 1;
}

template <>
Vec2 Deserialize(std::string_view text) {
    const auto [x, y] = ReadFloats<2>(text);
    return {x, y};
}

template <>
Vec2i Deserialize(std::string_view text) {
    Vec2i cell;
    ReadPieces<2>(text, VECTOR_SEPARATOR, [&](std::size_t index, std::string_view piece) {
        cell[static_cast<int>(index)] = OrFail(TryParseInt(piece), text, "a cell");
    });
    return cell;
}

template <>
Vec3 Deserialize(std::string_view text) {
    const auto [x, y, z] = ReadFloats<3>(text);
    return {x, y, z};
}

template <>
std::vector<Vec3> Deserialize(std::string_view text) {
    const TextParts parts = Split(text, VECTOR_SEPARATOR);
    std::vector<Vec3> values;
    for (std::size_t index = 0; index < parts.size(); index += 3) {
        values.emplace_back(Deserialize<float>(parts[index]), Deserialize<float>(parts[index + 1]),
                            Deserialize<float>(parts[index + 2]));
    }
    return values;
}

template <>
Colour Deserialize(std::string_view text) {
    const auto [r, g, b, a] = ReadFloats<4>(text);
    return {r, g, b, a};
}

}  // namespace SerializationHelper
}  // namespace velmora
