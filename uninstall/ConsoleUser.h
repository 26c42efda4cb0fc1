// Whose install folder the clean-up may touch: the user signed in at the
// console (seat0's active login), or, on a machine without a desktop, the
// user who started the program.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace pellora::uninstall {

struct ConsoleUser {
  uid_t uid = 0;
  std::string home;  // absolute
};

// Stands between the program and the login manager, so tests can sign
// someone in without a seat.
class ConsoleUserSource {
 public:
  virtual ~ConsoleUserSource() = default;
  virtual std::optional<ConsoleUser> GetConsoleUser() = 0;
};

// The user whose folder may be cleaned, from seat0's active login (if any)
// and the user the program runs as. Root may act for the console user; any
// other user only for itself. Root with nobody at the console acts for nobody.
std::optional<uid_t> ChooseConsoleUser(std::optional<uid_t> seatUser, uid_t self);

// The home folder of a user; nothing when the account is unknown or its
// home is not an absolute path.
std::optional<std::string> HomeOfUser(uid_t uid);

// The real source: logind's seat0 and the password database.
class SeatConsoleUser : public ConsoleUserSource {
 public:
  std::optional<ConsoleUser> GetConsoleUser() override;
};

}  // namespace pellora::uninstall
