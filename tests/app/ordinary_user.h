#pragma once

#include <QtGlobal>

#include <sys/types.h>
#include <unistd.h>

namespace quarvel::test {

inline constexpr uid_t kNobody = 65534;

// Root may write anywhere: the tests of folders and files the user may not write run with
// the rights of an ordinary user for as long as this lives.
class OrdinaryUser {
public:
    OrdinaryUser()
    {
        if (geteuid() == 0) dropped_ = setegid(kNobody) == 0 && seteuid(kNobody) == 0;
    }
    ~OrdinaryUser()
    {
        if (dropped_ && (seteuid(0) != 0 || setegid(0) != 0)) qFatal("cannot take back the rights of root");
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;
    static bool Possible() { return geteuid() != 0 || getuid() == 0; }

private:
    bool dropped_ = false;
};

} // namespace quarvel::test
