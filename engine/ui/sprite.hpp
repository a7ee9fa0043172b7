#pragma once

#include <string>

class Data;

/// Names a picture; nothing is painted until an image shows it. The default sprite is no picture at all.
class Sprite {
public:
    enum class Source { Picture, Model };

    Sprite() = default;
    /// A picture of content/sprites/.
    explicit Sprite(std::string pictureName) : name(std::move(pictureName)) {}
    /// The icon of a model of content/models/.
    static Sprite OfModel(std::string modelName);
    /// "cash" or "model:lion"; fails if there is no such thing.
    static Sprite Read(const Data& data);

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return name; }
    Source From() const { return source; }
    bool Exists() const;

private:
    std::string name;
    Source source = Source::Picture;
};
