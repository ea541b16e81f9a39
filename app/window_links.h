#pragma once
// Where the program is put together: the navigation entries (player/navigation.h) wired to the
// real windows of every subsystem, each reached through its single instance.
namespace app {

void installWindowLinks();

}  // namespace app
