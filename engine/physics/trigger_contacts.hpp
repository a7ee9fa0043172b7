#pragma once

#include "engine/core/ref.hpp"

#include <vector>

class Collider;

/// Tells characters and triggers when they meet and part. It follows both along the way they went since the last frame,
/// so neither can be too fast to be noticed.
class TriggerContacts {
public:
    /// Once a frame. Partings are sent first; then meetings and stays, by character and
    /// then by trigger, in the order they were enabled.
    void Update();

private:
    struct Contact {
        Ref<Collider> character;
        Ref<Collider> trigger;

        bool operator==(const Contact& other) const;
    };

    void Find();

    std::vector<Contact> contacts;
    std::vector<Contact> previous;
};
