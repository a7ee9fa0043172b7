#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// A program started with its standard output and error on one pipe. It is killed when this goes.
class ChildProcess {
public:
    /// `environment` holds NAME=value to set a variable and a bare NAME to unset it.
    explicit ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Id() const { return id; }
    /// All that has been read so far.
    const std::string& Output() const { return output; }

    /// Reads until the output holds this text. False if the program ends, or stays silent for that long, first.
    bool ReadUntil(std::string_view text, int patienceMs = 60000);
    /// Reads until the output is enough, with the same patience.
    bool ReadUntil(const std::function<bool(const std::string& output)>& isEnough, int patienceMs = 60000);
    void Signal(int signal) const;
    /// Reads to the end and returns the exit code, or minus the signal that ended the program.
    int Finish();

private:
    bool ReadSome(int patienceMs);

    pid_t id = 0;
    int pipe = -1;
    std::string output;
    std::optional<int> exitCode;
};

/// An X server that shows nothing, 1280 by 720, for as long as this lives.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// "DISPLAY=:N", for the environment of a program that should use it.
    const std::string& Variable() const { return variable; }

private:
    ChildProcess server;
    std::string variable;
};
