/*
 * Asks before a save replaces a data file that changed after its events were listed. The identity
 * noted at load time is compared with the present one.
 */
#include "configure_file_check.h"

#include <cstdio>

#include "configure_box.h"
#include "data_file_identity.h"
#include "event_file.h"
#include "pm_msgbox.h"

namespace {

FileIdentity listedFile;

}  // namespace

void NoteListedDataFile() { listedFile = CurrentDataFileIdentity(); }

bool MayOverwriteDataFile() {
  const FileIdentity now = CurrentDataFileIdentity();
  if (SameFileIdentity(now, listedFile)) return true;
  char text[200];
  std::snprintf(text, sizeof text,
                "%s has been saved by another program since this list was read. Overwrite it with this list?",
                DATA_FILE_NAME);
  // No is the default: the other program's events stay unless the user chooses otherwise.
  if (ShowConfigureBox(3, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "Kestrova/2 - Data File Changed", text) !=
      MBID_YES)
    return false;
  // The user's consent covers this state of the file: another attempt asks again only if it
  // changes once more.
  listedFile = now;
  return true;
}
