/*
 * Runs another program and collects its output through a pipe. The constructor spawns it with an
 * adjusted environment, the reading methods append to one growing buffer, and Finish or the
 * destructor reaps it. The stored exit code marks a process already reaped, after which it is
 * neither signalled nor waited for again. VirtualDisplay builds on this to run an X server and
 * learn its display number.
 */
#include "tools/driver/child_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <system_error>

namespace {

std::string_view NameOf(std::string_view variable)
{
    // Without an equals sign find gives npos and the whole text is the name, which is how a bare
    // NAME is recognised below.
    return variable.substr(0, variable.find('='));
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes)
{
    std::vector<std::string> variables;
    for (char** inherited = environ; *inherited; ++inherited) {
        // Drops each inherited variable that a change names, whether to set or to unset it; only
        // changes with a value are added afterwards. A=1 thus replaces A, and a bare A removes it.
        if (std::ranges::count(changes, NameOf(*inherited), NameOf) == 0)
            variables.emplace_back(*inherited);
    }
    std::ranges::copy_if(changes, std::back_inserter(variables),
                         [](const std::string& change) { return NameOf(change) != change; });
    return variables;
}

std::vector<char*> NullTerminated(const std::vector<std::string>& strings)
{
    // The extra element stays null and ends the list. The pointers borrow from the strings, which
    // must outlive their use.
    std::vector<char*> pointers(strings.size() + 1);
    std::ranges::transform(strings, pointers.begin(),
                           [](const std::string& text) { return const_cast<char*>(text.c_str()); });
    return pointers;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment)
{
    int ends[2];
    // The ends close themselves on exec, while the copies made by dup2 stay open, so the child
    // keeps only its standard streams.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    // A shell that starts a job in the background has it ignore interrupts, and the child would inherit that: give it
    // the ordinary dispositions, so that it can be stopped the way a game in a terminal is.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGQUIT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const std::vector<std::string> variables = EnvironmentWith(environment);
    const int error = posix_spawnp(&id, command.front().c_str(), &actions, &attributes, NullTerminated(command).data(),
                                   NullTerminated(variables).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's writing end open, reads would never see the end of the output and Finish
    // would hang.
    close(ends[1]);
    pipe = ends[0];
    // The spawn returns its error instead of setting errno. The destructor does not run after a
    // throw here, so the pipe is closed by hand.
    if (error != 0) {
        close(pipe);
        throw std::system_error(error, std::generic_category(), command.front());
    }
}

ChildProcess::~ChildProcess()
{
    if (!exitCode) {
        Signal(SIGKILL);
        waitpid(id, nullptr, 0);
    }
    close(pipe);
}

bool ChildProcess::ReadSome(int patienceMs)
{
    pollfd readable{pipe, POLLIN, 0};
    char block[4096];
    // A timeout and the end of the output both count as 0 and return false. The patience applies
    // to each wait for output, not to the whole; -1 waits without limit.
    const ssize_t count = poll(&readable, 1, patienceMs) > 0 ? read(pipe, block, sizeof block) : 0;
    output.append(block, std::max<ssize_t>(count, 0));
    return count > 0;
}

bool ChildProcess::ReadUntil(std::string_view text, int patienceMs)
{
    return ReadUntil([&](const std::string& read) { return read.find(text) != std::string::npos; }, patienceMs);
}

bool ChildProcess::ReadUntil(const std::function<bool(const std::string&)>& isEnough, int patienceMs)
{
    // Tests what is already there before reading, so text that arrived earlier is found at once.
    while (!isEnough(output)) {
        if (!ReadSome(patienceMs))
            return false;
    }
    return true;
}

void ChildProcess::Signal(int signal) const
{
    // Once reaped, the id may belong to another process.
    if (!exitCode)
        kill(id, signal);
}

int ChildProcess::Finish()
{
    if (!exitCode) {
        // Empties the pipe before waiting: a child blocked on a full pipe would never exit.
        while (ReadSome(-1))
            continue;
        int status = 0;
        waitpid(id, &status, 0);
        // Exit code 3 gives 3, and death by SIGKILL gives -9.
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return *exitCode;
}

// The server picks a free display and prints its number once it is ready; its other output would confuse that.
VirtualDisplay::VirtualDisplay()
    : server({"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset 2>/dev/null"})
{
    if (!server.ReadUntil("\n"))
        throw std::runtime_error("Xvfb did not start");
    // The output "5" and a newline become DISPLAY=:5.
    variable = "DISPLAY=:" + server.Output().substr(0, server.Output().find('\n'));
}

VirtualDisplay::~VirtualDisplay()
{
    // The shell replaced itself through exec, so this id is the server's own and the signal
    // reaches it directly.
    server.Signal(SIGTERM);
    server.Finish();
}
