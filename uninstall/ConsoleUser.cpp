/*
 * Finds the user whose install folder may be cleaned: GetConsoleUser reads seat0's active login,
 * ChooseConsoleUser weighs it against the effective user, and HomeOfUser looks up that user's
 * home. A step yielding nothing makes the answer nothing.
 */
#include "uninstall/ConsoleUser.h"

#include <pwd.h>
#include <systemd/sd-login.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace pellora::uninstall {

std::optional<uid_t> ChooseConsoleUser(std::optional<uid_t> seatUser, uid_t self) {
  if (seatUser) {
    // Root with seat user 1000 acts for 1000; user 1001 with seat user 1000 acts for nobody.
    if (self == 0 || *seatUser == self) return seatUser;
    return std::nullopt;
  }
  if (self != 0) return self;
  return std::nullopt;
}

std::optional<std::string> HomeOfUser(uid_t uid) {
  long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
  size_t size = hint > 0 ? static_cast<size_t>(hint) : 16384;
  // Doubles the buffer on ERANGE up to 1 MiB; from 16384 that is seven tries.
  for (; size <= (1u << 20); size *= 2) {
    std::vector<char> buffer(size);
    passwd entry{};
    passwd* found = nullptr;
    int rc = getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found);
    if (rc == ERANGE) continue;
    if (rc != 0 || !found || !found->pw_dir || found->pw_dir[0] != '/') return std::nullopt;
    return std::string(found->pw_dir);
  }
  return std::nullopt;
}

std::optional<ConsoleUser> SeatConsoleUser::GetConsoleUser() {
  std::optional<uid_t> seatUser;
  uid_t active = 0;
  // When logind gives no active login, a non-root process still acts for itself.
  if (sd_seat_get_active("seat0", nullptr, &active) >= 0) seatUser = active;
  std::optional<uid_t> uid = ChooseConsoleUser(seatUser, geteuid());
  if (!uid) return std::nullopt;
  std::optional<std::string> home = HomeOfUser(*uid);
  if (!home) return std::nullopt;
  return ConsoleUser{*uid, *home};
}

}  // namespace pellora::uninstall
