/*
 * Switches two capabilities off in the calling thread's effective set through raw capget and
 * capset calls, and on again when the object ends.
 */
#include "support/permissionsobeyed.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace plendra::test {

namespace {

constexpr unsigned kReadRights = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool setReadRights(bool on)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    // The permitted set stays untouched, which is what lets the rights be raised again later.
    data[0].effective =
        on ? data[0].effective | (data[0].permitted & kReadRights) : data[0].effective & ~kReadRights;
    return ::syscall(SYS_capset, &header, data) == 0;
}

bool hasReadRights()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    return ::syscall(SYS_capget, &header, data) == 0 && (data[0].effective & kReadRights) != 0;
}

} // namespace

PermissionsObeyed::PermissionsObeyed()
{
    if (hasReadRights())
        m_dropped = setReadRights(false);
    m_holds = !hasReadRights();
}

PermissionsObeyed::~PermissionsObeyed()
{
    // An object nested in another finds the rights already gone, drops nothing and leaves their
    // return to the outer one.
    if (m_dropped)
        setReadRights(true);
}

} // namespace plendra::test
