/*
 * Serves HTTP on the loopback interface, one connection per call of Answer. The constructor is
 * already listening when it returns, so a client can connect and send its request before the test
 * decides what to reply. Answer then blocks the calling thread until a request is there, which
 * lets a test look at a download that is still in progress.
 */
#pragma once

#include <fmt/core.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

/// An HTTP server on this machine that leaves each request waiting until the test answers it.
class LoopbackServer {
public:
    LoopbackServer()
    {
        // Keeps clients that honour this variable from sending loopback requests through a proxy
        // set in the environment.
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // On Linux this limit also applies to accept, so a request that never comes holds the test
        // up for 30 seconds, not forever.
        const timeval patience{30, 0};
        setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        // The port is left at 0, so the system picks a free one and getsockname reads it back for
        // the URL.
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 4) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("the loopback server could not listen");
        url = fmt::format("http://127.0.0.1:{}/bundle.json", ntohs(address.sin_port));
    }

    ~LoopbackServer() { close(listener); }

    const std::string& Url() const { return url; }

    /// Waits for the next request. With `missingBytes` the answer breaks off that much before its end.
    void Answer(int status, std::string_view body, std::size_t missingBytes = 0) const
    {
        const int connection = accept(listener, nullptr, nullptr);
        std::string request;
        // The header ends at the first blank line. Reading byte by byte stops exactly there, and
        // also when the client closes or an error occurs.
        for (char byte = 0; !request.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1;)
            request += byte;
        // Content-Length gives the full body even when bytes are held back, which is how the
        // client can tell that the answer was cut short. missingBytes must not exceed the length
        // of the whole answer.
        const std::string answer = fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                               status, body.size(), body);
        // MSG_NOSIGNAL turns a client that has already gone into a failed send; otherwise SIGPIPE
        // could end the test process.
        send(connection, answer.data(), answer.size() - missingBytes, MSG_NOSIGNAL);
        close(connection);
    }

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string url;
};
