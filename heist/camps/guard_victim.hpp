#pragma once

class EggGuard;
class Object;

/// A thief other than the player, as a guard sees it. A component implements this.
class IGuardVictim {
public:
    virtual ~IGuardVictim() = default;

    virtual Object& Transform() const = 0;
    virtual double SpeedPoints() const = 0;
    /// Metres a second.
    virtual float ActualSpeed() const = 0;
    /// The thief drops what it carries and knocks itself back; the guard then goes home by itself.
    virtual void OnCaughtByGuard(EggGuard& guard) = 0;
};
