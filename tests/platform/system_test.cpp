/*
 * Runs `userDataFolder` through a table of values for HOME and XDG_DATA_HOME and compares the path
 * it gives. Guards set both variables for one case and put them back at the end of each turn of
 * the loop, so no case sees another's.
 */
#include <pwd.h>
#include <unistd.h>

#include "platform/system.h"
#include "support/player.h"

namespace test {
namespace {

/// Sets or, with null, removes an environment variable, and puts it back as it was.
class Variable {
public:
    Variable(const char* name, const char* value) : name_(name) {
        // Copied, since the text behind `getenv` may change with the next `setenv`. A variable
        // that was empty comes back empty, not removed.
        if (const char* old = getenv(name)) old_ = old;
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UserDataFolder, IsNeverRelativeToTheCurrentFolder) {
    // The account's own home, expected wherever HOME is missing, empty or relative.
    const std::string listed = getpwuid(getuid())->pw_dir;
    const struct {
        const char* home;
        const char* dataHome;
        std::string wanted;
    } cases[] = {
        {"/home/ann", "/data", "/data/glimmerwoodia"},
        {"/home/ann", "relative", "/home/ann/.local/share/glimmerwoodia"},
        {"/home/ann", "", "/home/ann/.local/share/glimmerwoodia"},
        {nullptr, nullptr, listed + "/.local/share/glimmerwoodia"},
        {"", nullptr, listed + "/.local/share/glimmerwoodia"},
        {"somewhere", "elsewhere", listed + "/.local/share/glimmerwoodia"},
    };
    for (const auto& c : cases) {
        const Variable home("HOME", c.home);
        const Variable dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(platform::userDataFolder(), c.wanted) << (c.home ? c.home : "no HOME");
    }
}

}  // namespace
}  // namespace test
