// The window tree file of the end-to-end tests (PM_TREE_FILE). start/ installs the writer as the
// window manager's idle step, so that the window manager does not depend on it. Internal to platform/.
#pragma once

namespace pm::introspect {

// When PM_TREE_FILE names a file and the window tree differs from what was last written there,
// writes the tree as JSON to a new file "<file>.tmp<pid>-<n>" (the first n from 0 that does not
// exist; created exclusively, never through a link) and renames it over the file.
void WriteTreeFileWhenChanged();

}  // namespace pm::introspect
