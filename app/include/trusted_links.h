// The file a data-file name finally reaches, and whether the program may use it. A symbolic link is
// followed only when it belongs to the user running the program or to root: a link that someone
// else planted in the directory must not make the program read or replace a file of its choosing
// (run by root, a save through a link to a system file would overwrite that file).
#pragma once
#include <string>

// 0 with `target` set to the path of the file itself (`path` when it is no link), or the errno of
// the refusal: EPERM for a link of another user's or a chain that ends at something other than a
// regular file (a device, a FIFO, a socket), EISDIR for a directory, ELOOP for a chain of more
// than 40 links, ENOENT for a link to nothing. A missing file under `path` itself is no refusal:
// it is where a first save creates the file.
int FollowTrustedLinks(const std::string& path, std::string* target);
