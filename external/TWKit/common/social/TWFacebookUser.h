// A user of the social network as the host's social helper describes one: the player (from a
// "me" request) or one of the player's friends.
#pragma once

#include <string>
#include <utility>

namespace tw {

class TWFacebookUser {
public:
    TWFacebookUser() = default;
    // The helper's five strings in the order it sends them; `installed` is the friend's flag.
    TWFacebookUser(std::string a, std::string b, std::string c, std::string d, std::string e,
                   bool installed)
        : installed(installed),
          id(std::move(a)),
          name(std::move(e)),
          firstName(std::move(b)),
          lastName(std::move(c)),
          link(std::move(d)) {}
    virtual ~TWFacebookUser() = default;
    TWFacebookUser(const TWFacebookUser&) = default;
    TWFacebookUser& operator=(const TWFacebookUser&) = default;

    bool installed = false;  // a friend who has the game too; false for the player
    std::string token;       // not sent by the helper; for the game's own use
    std::string id;
    std::string name;
    std::string firstName;
    std::string lastName;
    std::string link;
    std::string email;  // not sent by the helper
};

}  // namespace tw
