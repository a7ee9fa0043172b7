#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Content that is missing, malformed or names what does not exist. The message gives the file and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a content file. Whatever is not as asked throws a ContentError that says where.
///
/// Readable types: bool, int, float, double, std::string, Vec2 and Vec3 (arrays of numbers), Color ("#RRGGBB",
/// "#RRGGBBAA" or three or four numbers), a class with `static T Read(const Data&)`, and std::vector of any of them.
class Data {
public:
    /// `origin` names the text in error messages.
    static Data Parse(std::string_view text, std::string origin);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsList() const;
    bool IsRecord() const;

    bool Has(std::string_view key) const;
    /// A field that must be there.
    Data operator[](std::string_view key) const;
    /// In the order of the file.
    std::vector<std::pair<std::string, Data>> Fields() const;
    std::vector<Data> Items() const;

    template <typename T>
    T As() const
    {
        if constexpr (requires { T::Read(*this); }) {
            return T::Read(*this);
        } else {
            T result{};
            Convert(result);
            return result;
        }
    }

    /// The enumerator whose number is the position of this string in `names`.
    template <typename Enum>
    Enum AsEnum(std::span<const std::string_view> names) const
    {
        return static_cast<Enum>(IndexIn(names));
    }

    template <typename T>
    T Get(std::string_view key) const
    {
        return (*this)[key].As<T>();
    }

    template <typename T>
    T Get(std::string_view key, T fallback) const
    {
        return Has(key) ? Get<T>(key) : std::move(fallback);
    }

    /// Overwrites `field` when the key is there, and leaves its default otherwise.
    template <typename T>
    void ReadInto(std::string_view key, T& field) const
    {
        if (Has(key))
            field = Get<T>(key);
    }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    Data(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value);

    void Convert(bool& result) const;
    void Convert(int& result) const;
    void Convert(float& result) const;
    void Convert(double& result) const;
    void Convert(std::string& result) const;
    void Convert(Vec2& result) const;
    void Convert(Vec3& result) const;
    void Convert(Color& result) const;

    template <typename T>
    void Convert(std::vector<T>& result) const
    {
        for (const Data& item : Items())
            result.push_back(item.As<T>());
    }

    void ReadNumbers(std::span<float> numbers) const;
    int IndexIn(std::span<const std::string_view> names) const;

    std::shared_ptr<const Document> document;
    const nlohmann::ordered_json* value;
};
