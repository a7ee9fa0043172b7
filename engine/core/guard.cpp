/*
 * Turns caught exceptions into log lines and a count kept per run, except that a ContentError
 * during start-up goes on to the caller, neither counted nor logged.
 */
#include "engine/core/guard.hpp"

#include "engine/core/data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/per_run.hpp"

namespace {

struct Guards {
    bool startingUp = false;
    int caught = 0;
};

} // namespace

void ReportCaughtException(const Object* source)
{
    Guards& guards = PerRun<Guards>();
    std::string message = "unknown exception";
    try {
        // Throwing again recovers the exception's type. This needs an exception in flight, so call
        // it only from within a catch block; elsewhere it ends the program.
        throw;
    } catch (const std::exception& error) {
        if (guards.startingUp && dynamic_cast<const ContentError*>(&error))
            throw;
        message = error.what();
    } catch (...) { // NOLINT(bugprone-empty-catch): logged below
    }
    ++guards.caught;
    Log::Error("Exception in {}: {}", source ? source->Path() : "a callback", message);
}

int CaughtExceptionCount()
{
    return PerRun<Guards>().caught;
}

void SetStartingUp(bool value)
{
    PerRun<Guards>().startingUp = value;
}
