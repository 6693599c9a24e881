// File permissions that hold for the calling thread even when the test runs as root, whose reads no
// permission stops: a folder made unreadable stays unreadable to what the test runs on this thread.
#pragma once

namespace plendra::test {

// While it lives, the calling thread goes without the two rights that let root read and search any
// folder and read any file (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH); its end gives them back. For another
// user nothing changes. Only this thread: the program's windows run on it, other threads are not asked.
class PermissionsObeyed
{
public:
    PermissionsObeyed();
    ~PermissionsObeyed();
    PermissionsObeyed(const PermissionsObeyed &) = delete;
    PermissionsObeyed &operator=(const PermissionsObeyed &) = delete;

    // Whether permissions now hold for this thread (false when the rights could not be dropped).
    bool holds() const { return m_holds; }

private:
    bool m_dropped = false;
    bool m_holds = false;
};

} // namespace plendra::test
