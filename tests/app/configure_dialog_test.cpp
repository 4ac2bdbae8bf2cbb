// The Configure dialog as a user drives it: clicks, keys and typing on the headless screen, and the
// data file it leaves behind.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>

#include "configure_dialog_fixture.h"
#include "data_file_identity.h"
#include "event_file.h"
#include "file_operations.h"
#include "gui_window.h"
#include "main_window.h"
#include "new_event.h"
#include "pm.h"
#include "window_tree.h"

namespace kestrova::test {
namespace {

using testing::ElementsAre;

// The arguments are month, day, year and lead days, then text and sound. With the fixture's year
// 26 these list as 26/03/14, 27/04/30 and 26/12/05, so the descending order is Taxes, Birthday,
// Dentist.
const EventRecord kDentist = MakeEvent(3, 14, 0, 7, "Dentist", 1);
const EventRecord kTaxes = MakeEvent(4, 30, 27, 10, "Taxes");
const EventRecord kBirthday = MakeEvent(12, 5, 0, 3, "Birthday", 1);

TEST_F(ConfigureDialogTest, ListsEveryEventInDescendingOrderWithNothingSelectedAndEscDoesNotEndIt) {
  // The file order differs from the expected list order, so the list shows that the dialog sorts
  // on loading.
  const auto bytes = Encoded({kDentist, kTaxes, kBirthday});
  WriteBytes(DATA_FILE_NAME, bytes);
  WaitForDialog()
      .Do("the loaded dialog",
          [] {
            EXPECT_THAT(ListLines(),
                        ElementsAre(ConfigureLine("27/04/30", "Taxes"), ConfigureLine("26/12/05", "Birthday"),
                                    ConfigureLine("26/03/14", "Dentist")));
            EXPECT_EQ(SelectedRow(), LIT_NONE);
            for (ULONG id : {CONFIGURE_LEAD_DAYS, CONFIGURE_SOUND, CONFIGURE_DAY, CONFIGURE_MONTH, CONFIGURE_YEAR,
                             CONFIGURE_TEXT, CONFIGURE_DELETE})
              EXPECT_FALSE(Enabled(id)) << id;
            EXPECT_EQ(ControlText(CONFIGURE_TEXT), "");
          })
      .Press(VK_ESC)
      .WaitForQueueIdle()
      .Do("Esc", [] { EXPECT_TRUE(WinIsWindowVisible(ConfigureWindowDef.hwndFrame)); });
  ClickButton("Abort Changes");
  // Aborting and saving both end the dialog with 0; only the file's bytes tell them apart.
  EXPECT_EQ(RunDialog(), 0);
  EXPECT_EQ(ReadBytes(DATA_FILE_NAME), bytes);
}

TEST_F(ConfigureDialogTest, EachFieldEditTakesEffectWhenItsFieldLosesTheFocus) {
  WriteBytes(DATA_FILE_NAME, Encoded({kDentist, kTaxes, kBirthday}));
  WaitForDialog();
  // Row 1 is Birthday, between Taxes and Dentist.
  SelectRow(1);
  driver().WaitForQueueIdle().Do("the selected event in the fields", [] {
    EXPECT_EQ(ControlText(CONFIGURE_LEAD_DAYS), "3");
    EXPECT_EQ(ControlText(CONFIGURE_DAY), "5");
    EXPECT_EQ(ControlText(CONFIGURE_MONTH), "12");
    EXPECT_EQ(ControlText(CONFIGURE_YEAR), "0");
    EXPECT_EQ(ControlText(CONFIGURE_TEXT), "Birthday" + std::string(72, ' '));  // cut to the field's 80
    EXPECT_EQ(CheckState(), 1);
    for (ULONG id : {CONFIGURE_LEAD_DAYS, CONFIGURE_SOUND, CONFIGURE_DAY, CONFIGURE_MONTH, CONFIGURE_YEAR,
                     CONFIGURE_TEXT, CONFIGURE_DELETE})
      EXPECT_TRUE(Enabled(id)) << id;
  });
  // TypeInto leaves the focus in the field, so the line must still show month 12; the Tab that
  // follows is what applies the 1.
  TypeInto(CONFIGURE_MONTH, "1")
      .Do("month typed, focus still in the field",
          [] { EXPECT_EQ(ListLines()[1], ConfigureLine("26/12/05", "Birthday")); })
      .Press(VK_TAB)
      .Do("month applied", [] { EXPECT_EQ(ListLines()[1], ConfigureLine("26/01/05", "Birthday")); });
  // The line shows only date and text. That the 9 was taken is seen in the saved record at the
  // end.
  TypeInto(CONFIGURE_LEAD_DAYS, "9").Press(VK_TAB).Do("lead days leave the line alone", [] {
    EXPECT_EQ(ListLines()[1], ConfigureLine("26/01/05", "Birthday"));
  });
  // Text without a number counts as 0: the line below shows day 00 and the saved record holds day
  // 0.
  TypeInto(CONFIGURE_DAY, "-").Press(VK_TAB);
  TypeInto(CONFIGURE_YEAR, "28").Press(VK_TAB);
  TypeInto(CONFIGURE_TEXT, "Party").Press(VK_TAB).Do("date and text applied, the line in its place", [] {
    // 28/01/00 would sort above 27/04/30, yet the event stays in row 1: an edit does not re-sort
    // the list.
    EXPECT_THAT(ListLines(), ElementsAre(ConfigureLine("27/04/30", "Taxes"), ConfigureLine("28/01/00", "Party"),
                                         ConfigureLine("26/03/14", "Dentist")));
    EXPECT_EQ(SelectedRow(), 1);
  });
  ClickControl(CONFIGURE_SOUND).WaitForQueueIdle().Do("sound cleared", [] { EXPECT_EQ(CheckState(), 0); });
  ClickButton("Save & Exit");
  EXPECT_EQ(RunDialog(), 0);
  // The save follows the order of the list, not that of the old file, and carries the edits that
  // no line shows: 9 lead days and sound 0.
  EXPECT_EQ(ReadBytes(DATA_FILE_NAME), Encoded({kTaxes, MakeEvent(1, 0, 28, 9, "Party", 0), kDentist}));
}

TEST_F(ConfigureDialogTest, AnEditGoesToTheEventSelectedWhenItsFieldLosesTheFocus) {
  WriteBytes(DATA_FILE_NAME, Encoded({kDentist, kTaxes}));
  WaitForDialog();
  SelectRow(1);
  // No Tab follows, so the 7 is still pending in the field when the next click selects another
  // event.
  TypeInto(CONFIGURE_MONTH, "7");
  SelectRow(0);  // the click into the list takes the focus from the field
  driver().WaitForQueueIdle().Do("the edit went to the second event", [] {
    EXPECT_THAT(ListLines(), ElementsAre(ConfigureLine("27/04/30", "Taxes"), ConfigureLine("26/07/14", "Dentist")));
    // The field now shows the month of Taxes. A 7 here would mean that the pending edit had
    // followed the selection to the wrong event.
    EXPECT_EQ(ControlText(CONFIGURE_MONTH), "4");
  });
  ClickButton("Save & Exit");
  EXPECT_EQ(RunDialog(), 0);
  EXPECT_EQ(ReadBytes(DATA_FILE_NAME), Encoded({kTaxes, MakeEvent(7, 14, 0, 7, "Dentist", 1)}));
}

TEST_F(ConfigureDialogTest, AddedEventsGoToTheEndWithTheirDefaultsAndAreSavedThere) {
  WriteBytes(DATA_FILE_NAME, Encoded({kDentist, kTaxes}));
  WaitForDialog();
  ClickButton("Add").WaitForQueueIdle();
  ClickButton("Add").WaitForQueueIdle().Do("two new events", [] {
    // Dentist's year 0 is listed as 26, but a new event, whose month and day are 0 as well, is
    // listed with a zero year.
    const std::string added = ConfigureLine("00/00/00", "New Event - Unused Entry");
    EXPECT_THAT(ListLines(),
                ElementsAre(ConfigureLine("27/04/30", "Taxes"), ConfigureLine("26/03/14", "Dentist"), added, added));
    // The selection moves to the event just added: rows 2 and 3 are new, and the second Add
    // selects row 3.
    EXPECT_EQ(SelectedRow(), 3);
    EXPECT_EQ(ControlText(CONFIGURE_LEAD_DAYS), "7");
    EXPECT_EQ(ControlText(CONFIGURE_YEAR), "0");
    EXPECT_EQ(CheckState(), 1);
    EXPECT_TRUE(Enabled(CONFIGURE_DELETE));
  });
  ClickButton("Save & Exit");
  EXPECT_EQ(RunDialog(), 0);
  // Spells out the defaults by hand instead of asking the program for them, so a changed default
  // shows up here.
  const EventRecord added = MakeEvent(0, 0, 0, 7, "New Event - Unused Entry", 1);
  EXPECT_EQ(ReadBytes(DATA_FILE_NAME), Encoded({kTaxes, kDentist, added, added}));
}

TEST_F(ConfigureDialogTest, DeleteAsksFirstAndOnlyYesDeletes) {
  WriteBytes(DATA_FILE_NAME, Encoded({kDentist, kTaxes, kBirthday}));
  WaitForDialog();
  // Row 0 is Taxes, the event that has to be missing from the list and the file at the end.
  SelectRow(0);
  ClickButton("Delete")
      .WaitForWindow("Delete Event")
      .Do("the question",
          [] {
            const ShownBox box = Box("Delete Event");
            EXPECT_EQ(box.text, "Please verify you wish to delete event.");
            EXPECT_EQ(box.id, 2);
            EXPECT_EQ(box.owner, ConfigureWindowDef.hwndFrame);
          })
      .Press(VK_NEWLINE)  // No is the default button
      .WaitForQueueIdle()
      .Do("No keeps it", [] {
        // No changes neither the list nor the selection, so the second Delete below needs no new
        // SelectRow.
        EXPECT_EQ(ListLines().size(), 3u);
        EXPECT_EQ(SelectedRow(), 0);
      });
  ClickButton("Delete").WaitForWindow("Delete Event");
  // The tilde marks the mnemonic letter and is part of the button's window text, so the search has
  // to include it.
  ClickButton("~Yes").WaitForQueueIdle().Do("Yes deletes it", [] {
    EXPECT_THAT(ListLines(), ElementsAre(ConfigureLine("26/12/05", "Birthday"), ConfigureLine("26/03/14", "Dentist")));
    // The selection does not pass to a neighbour of the deleted event, so the fields are emptied
    // and disabled as after loading.
    EXPECT_EQ(SelectedRow(), LIT_NONE);
    for (ULONG id : {CONFIGURE_DELETE, CONFIGURE_SOUND, CONFIGURE_TEXT}) EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(ControlText(CONFIGURE_TEXT), "");
  });
  ClickButton("Save & Exit");
  EXPECT_EQ(RunDialog(), 0);
  EXPECT_EQ(ReadBytes(DATA_FILE_NAME), Encoded({kBirthday, kDentist}));
}

// The dialog has no default button: Enter in a field presses nothing, even after a push button had
// the focus; a field reached by Tab is typed over; Delete, disabled while it has the focus, hands
// the focus to the next tab stop.
TEST_F(ConfigureDialogTest, FocusAndEnterFollowThePlatformsRulesForADialogWithoutDefaultButton) {
  WriteBytes(DATA_FILE_NAME, Encoded({kDentist, kTaxes}));
  WaitForDialog();
  ClickButton("Add").WaitForQueueIdle();
  ClickControl(CONFIGURE_TEXT).Press(VK_TAB).Do("Tab from Event Text reaches Add", [] {
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), Control(CONFIGURE_ADD));
  });
  ClickControl(CONFIGURE_DAY).Press(VK_NEWLINE).WaitForQueueIdle().Do("Enter in Day adds nothing", [] {
    EXPECT_EQ(ListLines().size(), 3u);
    // A push button reports DLGC_DEFAULT while it is the one that Enter would press; none of the
    // five may do so, although Add was clicked just before.
    for (ULONG id : {CONFIGURE_ADD, CONFIGURE_DELETE, CONFIGURE_SAVE, CONFIGURE_ABORT, CONFIGURE_RESORT})
      EXPECT_FALSE(LONGFROMMR(WinSendMsg(Control(id), WM_QUERYDLGCODE, 0, 0)) & DLGC_DEFAULT) << id;
  });
  driver().Press(VK_TAB).Press(VK_TAB).Do("Tab reaches Year",
                                          [] { EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), Control(CONFIGURE_YEAR)); });
  // Typed without selecting anything first: Tab has already selected the old 0. Without that
  // selection the field would end up with both, as 270 or 027.
  driver().Type("27").Press(VK_TAB).WaitForQueueIdle().Do("27 replaced the 0",
                                                          [] { EXPECT_EQ(ControlText(CONFIGURE_YEAR), "27"); });
  SelectRow(0);
  ClickButton("Delete").WaitForWindow("Delete Event");
  ClickButton("~Yes").WaitForQueueIdle().Do("the focus left the disabled Delete", [] {
    EXPECT_FALSE(Enabled(CONFIGURE_DELETE));
    // The click gave Delete the focus, and the deletion then disabled it. A disabled control
    // cannot keep the focus, so Save, the next tab stop, has it.
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), Control(CONFIGURE_SAVE));
  });
  ClickButton("Abort Changes");
  RunDialog();
}

TEST_F(ConfigureDialogTest, SavingAnEmptiedListLeavesAnEmptyFile) {
  WriteBytes(DATA_FILE_NAME, Encoded({kDentist}));
  WaitForDialog();
  SelectRow(0);
  ClickButton("Delete").WaitForWindow("Delete Event");
  ClickButton("~Yes").WaitForQueueIdle();
  ClickButton("Save & Exit");
  EXPECT_EQ(RunDialog(), 0);
  // ReadBytes returns nothing for a missing file too, so the emptiness check alone could not tell
  // an empty file from a deleted one.
  EXPECT_TRUE(std::filesystem::is_regular_file(DATA_FILE_NAME));
  EXPECT_TRUE(ReadBytes(DATA_FILE_NAME).empty());
}

TEST_F(ConfigureDialogTest, ReSortRestoresTheDescendingOrderAndLeavesNothingSelected) {
  WriteBytes(DATA_FILE_NAME, Encoded({kDentist, kTaxes, kBirthday}));
  WaitForDialog();
  ClickButton("Add").WaitForQueueIdle();
  // Dentist is in row 2, after Taxes and Birthday and before the new event.
  SelectRow(2);
  TypeInto(CONFIGURE_YEAR, "30").Press(VK_TAB).Do("the edited line keeps its place", [] {
    // Year 30 would put the line first, but it stays in row 2 until Re-Sort is pressed.
    EXPECT_EQ(ListLines()[2], ConfigureLine("30/03/14", "Dentist"));
  });
  ClickButton("Re-Sort List").WaitForQueueIdle().Do("sorted", [] {
    const auto sorted =
        ElementsAre(ConfigureLine("30/03/14", "Dentist"), ConfigureLine("27/04/30", "Taxes"),
                    ConfigureLine("26/12/05", "Birthday"), ConfigureLine("00/00/00", "New Event - Unused Entry"));
    EXPECT_THAT(ListLines(), sorted);
    // The dialog's second list box, used for sorting, holds the same lines in the same order
    // afterwards.
    EXPECT_THAT(ListLines(CONFIGURE_SORT_LIST), sorted);
    EXPECT_EQ(SelectedRow(), LIT_NONE);
    EXPECT_FALSE(Enabled(CONFIGURE_DELETE));
    // Unlike after a deletion, the fields stay enabled although nothing is selected. That is why
    // the steps below can type into one and click the sound box.
    EXPECT_TRUE(Enabled(CONFIGURE_MONTH));
  });
  // With nothing selected the fields change no event.
  TypeInto(CONFIGURE_MONTH, "5").Press(VK_TAB);
  ClickControl(CONFIGURE_SOUND);
  ClickButton("Save & Exit");
  EXPECT_EQ(RunDialog(), 0);
  // Neither the month 5 nor the sound click may appear in any record: Dentist keeps month 3, and
  // Taxes is still the only one without sound.
  EXPECT_EQ(ReadBytes(DATA_FILE_NAME), Encoded({MakeEvent(3, 14, 30, 7, "Dentist", 1), kTaxes, kBirthday,
                                                MakeEvent(0, 0, 0, 7, "New Event - Unused Entry", 1)}));
}

TEST_F(ConfigureDialogTest, AbortLeavesTheFileByteForByteEvenAfterDeletingEverything) {
  std::vector<unsigned char> bytes = Encoded({kDentist, kTaxes});
  // Two 92-byte records and these 50 bytes make a file of 234 bytes, of which only the first 184
  // are events.
  bytes.insert(bytes.end(), 50, 0xAB);  // a tail shorter than a record
  WriteBytes(DATA_FILE_NAME, bytes);
  WaitForDialog().Do("the tail is no event", [] { EXPECT_EQ(ListLines().size(), 2u); });
  for (int i = 0; i < 2; ++i) {
    // Row 0 both times: deleting the first event moves the second one up, and a deletion leaves
    // nothing selected.
    SelectRow(0);
    ClickButton("Delete").WaitForWindow("Delete Event");
    ClickButton("~Yes").WaitForQueueIdle();
  }
  driver().Do("all deleted", [] { EXPECT_TRUE(ListLines().empty()); });
  ClickButton("Abort Changes");
  EXPECT_EQ(RunDialog(), 0);
  // Had abort written the list, the file would now be empty; its tail, which the list never
  // showed, would be gone as well.
  EXPECT_EQ(ReadBytes(DATA_FILE_NAME), bytes);
}

// The writer's open fails as a full disk or a read-only directory would make it fail; tests may run
// as root, where permissions stop nothing.
int FailingOpen(const char*, int, mode_t) {
  // The error box shows this number after "ERC is:", so the test can check that the cause reaches
  // the user.
  errno = EACCES;
  return -1;
}

TEST_F(ConfigureDialogTest, AFailedSaveKeepsTheDialogAndEveryEditForAnotherTry) {
  const auto bytes = Encoded({kDentist, kTaxes});
  WriteBytes(DATA_FILE_NAME, bytes);
  // A copy of the real operations in which only open is replaced. It is installed by address, so
  // it has to live as long as it is in use.
  FileOperations failing = SystemFileOperations();
  failing.open = FailingOpen;
  WaitForDialog();
  SelectRow(1);
  TypeInto(CONFIGURE_TEXT, "Root canal").Press(VK_TAB);
  // Installed by a step, after the dialog has read its events, so that only the save meets the
  // failure.
  driver().Do("the disk fails", [&] { SetFileOperations(&failing); });
  ClickButton("Save & Exit").WaitForWindow("Kestrova/2 - File Error").Do("the file error box", [] {
    const ShownBox box = Box("Kestrova/2 - File Error");
    EXPECT_EQ(box.text, "Unable to create data file ... Kestrov2.Dat.  ERC is:" + std::to_string(EACCES));
    EXPECT_EQ(box.id, 1);
    EXPECT_EQ(box.owner, ConfigureWindowDef.hwndFrame);
  });
  ClickButton("OK").WaitForQueueIdle().Do("the dialog stays with the edit", [&] {
    EXPECT_TRUE(WinIsWindowVisible(ConfigureWindowDef.hwndFrame));
    EXPECT_EQ(ListLines()[1], ConfigureLine("26/03/14", "Root canal"));
    // ReadBytes uses a plain stream and not the replaced operations, so it can read the file while
    // the failure is still installed.
    EXPECT_EQ(ReadBytes(DATA_FILE_NAME), bytes);
    // The real operations return before the second Save & Exit, which has to succeed with the edit
    // kept from the first try.
    SetFileOperations(nullptr);
  });
  ClickButton("Save & Exit");
  EXPECT_EQ(RunDialog(), 0);
  // Repeated for a script that ended before the step above: the address of a local must not stay
  // installed for later tests.
  SetFileOperations(nullptr);
  EXPECT_EQ(ReadBytes(DATA_FILE_NAME), Encoded({kTaxes, MakeEvent(3, 14, 0, 7, "Root canal", 1)}));
}

constexpr const char* kFileChanged = "Kestrova/2 - Data File Changed";

// Another copy of the program saves its list while this dialog is open: Save & Exit asks, owned by
// the dialog, with No as the default. No keeps the dialog, its edits and the other copy's file; Yes
// overwrites it.
TEST_F(ConfigureDialogTest, SavingOverAnotherCopysSaveAsksFirstAndNoKeepsEverything) {
  WriteBytes(DATA_FILE_NAME, Encoded({kDentist}));
  const auto othersBytes = Encoded({kDentist, kBirthday});
  WaitForDialog();
  ClickButton("Add").WaitForQueueIdle().Do("the other copy saves", [&] {
    // Runs as a step, after the dialog has read the file. A save made before loading would simply
    // be the list that the dialog shows.
    ASSERT_EQ(WriteEvents(std::vector<EventRecord>{kDentist, kBirthday}), 0);
  });
  ClickButton("Save & Exit").WaitForWindow(kFileChanged).Do("the question", [] {
    const ShownBox box = Box(kFileChanged);
    EXPECT_EQ(box.text,
              "Kestrov2.Dat has been saved by another program since this list was read. Overwrite it with this list?");
    EXPECT_EQ(box.owner, ConfigureWindowDef.hwndFrame);
    // The button with the focus is the one that Enter presses, so a hasty Enter does not overwrite
    // the other list.
    EXPECT_EQ(WinQueryWindowUShort(WinQueryFocus(HWND_DESKTOP), QWS_ID), MBID_NO);
  });
  ClickButton("~No").WaitForQueueIdle().Do("nothing written, the dialog and its edit kept", [&] {
    // The handle is tested first because it is 0 once the dialog has been destroyed.
    EXPECT_TRUE(ConfigureWindowDef.hwndFrame && WinIsWindowVisible(ConfigureWindowDef.hwndFrame));
    EXPECT_EQ(ListLines().size(), 2u);
    // Both lists hold two events, Dentist first, so the comparison has to look at the bytes:
    // Birthday is the other copy's, the new event is this dialog's.
    EXPECT_EQ(ReadBytes(DATA_FILE_NAME), othersBytes);
  });
  // The question comes again: answering No did not make the other copy's file count as the one
  // this list was read from.
  ClickButton("Save & Exit").WaitForWindow(kFileChanged);
  ClickButton("~Yes");
  EXPECT_EQ(RunDialog(), 0);
  EventRecord added;
  FillNewEvent(&added);
  // Yes replaces the file and does not merge it: Birthday, which only the other copy had, is gone.
  EXPECT_EQ(ReadBytes(DATA_FILE_NAME), Encoded({kDentist, added}));
}

// What counts as another program's save: a new file under the name, the same file rewritten (its
// modification time moves on), a file where there was none, or none where there was one. A change
// of mode alone is none.
TEST(DataFileIdentityTest, ASaveOverTheFileIsSeenAndAChangeOfModeIsNot) {
  ScratchDirectory scratch;
  const auto touchedLater = [] {
    // Leaves the access time alone and sets the modification time to a fixed second in 2033. Two
    // writes in quick succession could otherwise carry the same time stamp.
    const timespec later[2] = {{0, UTIME_OMIT}, {2'000'000'000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, DATA_FILE_NAME, later, 0), 0);
  };
  const struct {
    const char* name;
    std::function<void()> change;
    bool seen;
  } cases[] = {
      {"replaced by a save", [] { ASSERT_EQ(WriteEvents(std::vector<EventRecord>{kTaxes}), 0); }, true},
      {"rewritten in place, same size",
       [&] {
         // One record replaces one record, so the size stays the same and only the modification
         // time can give the change away.
         WriteBytes(DATA_FILE_NAME, Encoded({kTaxes}));
         touchedLater();
       },
       true},
      {"removed", [] { std::filesystem::remove(DATA_FILE_NAME); }, true},
      {"a change of mode", [] { ASSERT_EQ(chmod(DATA_FILE_NAME, 0600), 0); }, false},
      {"nothing", [] {}, false},
  };
  for (const auto& c : cases) {
    // Every case starts from a file written anew, since the one before may have replaced or
    // removed it. The first identity is taken after this write, so the write itself does not count
    // as a change.
    WriteBytes(DATA_FILE_NAME, Encoded({kDentist}));
    const FileIdentity before = CurrentDataFileIdentity();
    c.change();
    EXPECT_EQ(!SameFileIdentity(before, CurrentDataFileIdentity()), c.seen) << c.name;
  }
  std::filesystem::remove(DATA_FILE_NAME);
  const FileIdentity none = CurrentDataFileIdentity();
  // Even a file of zero bytes must differ from no file at all.
  WriteBytes(DATA_FILE_NAME, {});
  EXPECT_FALSE(SameFileIdentity(none, CurrentDataFileIdentity())) << "created";
}

TEST_F(ConfigureDialogTest, AFileOfRandomBytesListsItsWholeRecordsAndSavesThemBack) {
  // The fixed seed yields the same bytes in every run, so a failure can be repeated.
  std::mt19937 random(7);
  // Three records of 92 bytes and a tail of 17, 293 bytes in all.
  std::vector<unsigned char> bytes(3 * EVENT_RECORD_SIZE + 17);
  for (auto& byte : bytes) byte = static_cast<unsigned char>(random());
  // Byte 91 is the last of each record and belongs to no field. It is set to 0 so that whole
  // records can be compared after the save.
  for (size_t record = 0; record < 3; ++record) bytes[record * EVENT_RECORD_SIZE + 91] = 0;  // padding
  WriteBytes(DATA_FILE_NAME, bytes);
  WaitForDialog().Do("three events", [] { EXPECT_EQ(ListLines().size(), 3u); });
  ClickButton("Re-Sort List").WaitForQueueIdle();
  ClickButton("Save & Exit");
  EXPECT_EQ(RunDialog(), 0);
  // The same records in the list's order: each 92-byte record whole, the short tail gone.
  const auto recordsOf = [](const std::vector<unsigned char>& file) {
    std::vector<std::vector<unsigned char>> records;
    // Takes whole records only: in 293 bytes they start at 0, 92 and 184, and a fourth from 276
    // would need 368 bytes.
    for (size_t at = 0; at + EVENT_RECORD_SIZE <= file.size(); at += EVENT_RECORD_SIZE)
      records.emplace_back(file.begin() + static_cast<long>(at),
                           file.begin() + static_cast<long>(at + EVENT_RECORD_SIZE));
    // Both sides are sorted by their bytes, so the comparison does not depend on the order in
    // which the dialog lists random events.
    std::sort(records.begin(), records.end());
    return records;
  };
  const auto saved = ReadBytes(DATA_FILE_NAME);
  EXPECT_EQ(saved.size(), 3 * EVENT_RECORD_SIZE);
  EXPECT_EQ(recordsOf(saved), recordsOf(bytes));
}

TEST_F(ConfigureDialogTest, ADirectoryOfTheFilesNameIsNoEventsAndCannotBeSavedOver) {
  // A directory under the data file's name can neither be read as events nor be opened for
  // writing, and this also holds for root.
  std::filesystem::create_directory(DATA_FILE_NAME);
  WaitForDialog().Do("no events", [] { EXPECT_TRUE(ListLines().empty()); });
  ClickButton("Add").WaitForQueueIdle();
  ClickButton("Save & Exit").WaitForWindow("Kestrova/2 - File Error").Do("the file error box", [] {
    EXPECT_EQ(Box("Kestrova/2 - File Error").text,
              "Unable to create data file ... Kestrov2.Dat.  ERC is:" + std::to_string(EISDIR));
  });
  // The added event is still listed, so the failed save has cost no edit.
  ClickButton("OK").WaitForQueueIdle().Do("still up", [] { EXPECT_EQ(ListLines().size(), 1u); });
  ClickButton("Abort Changes");
  EXPECT_EQ(RunDialog(), 0);
  EXPECT_TRUE(std::filesystem::is_directory(DATA_FILE_NAME));
}

TEST_F(ConfigureDialogTest, TheMainWindowsAltCOpensItCentredOverTheMainWindow) {
  WriteBytes(DATA_FILE_NAME, Encoded({kDentist}));
  GuiDefineWindow(&MainWindowDef, WIN_MAIN, "Frame", MainWindowProc, 0);
  // The main window is loaded here and opens the dialog itself, so this test does not use
  // RunDialog. The steps below play once the main window is processed.
  ASSERT_TRUE(GuiLoadWindow(&MainWindowDef, GuiDesktopDef()));
  driver().WaitForWindow("Kestrova/2").PressCharacter('c', pm::screen::ModAlt);
  WaitForDialog().Do("the dialog", [] {
    EXPECT_EQ(WinQueryWindow(ConfigureWindowDef.hwndFrame, QW_OWNER), MainWindowDef.hwndFrame);
    // The owner is disabled while the dialog runs, so the user cannot work in both.
    EXPECT_FALSE(WinIsWindowEnabled(MainWindowDef.hwndFrame));
    SWP swp;
    WinQueryWindowPos(ConfigureWindowDef.hwndFrame, &swp);
    EXPECT_EQ(swp.x, (WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) - swp.cx) / 2);
    EXPECT_EQ(swp.y, (WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - swp.cy) / 2);
    EXPECT_THAT(ListLines(), ElementsAre(ConfigureLine("26/03/14", "Dentist")));
  });
  ClickButton("Abort Changes").WaitForQueueIdle().Do("close the main window", [] {
    // The main window's call has returned by now, and destroying the dialog set its handle back to
    // 0.
    EXPECT_EQ(ConfigureWindowDef.hwndFrame, 0u);
    // Ends the main window's own modal loop; without it the Run below would not return.
    WinPostMsg(MainWindowDef.hwndClient, WM_CLOSE, MPVOID, MPVOID);
  });
  driver().Run([] { GuiProcessWindow(&MainWindowDef); });
  // GuiProcessWindow leaves the window in existence when it ends, so whoever loaded it has to
  // destroy it.
  GuiDestroyWindow(&MainWindowDef);
}

// The template's top line was placed for a lower title bar than this platform's.
TEST_F(ConfigureDialogTest, ItsTopLineLiesBelowTheTitleBarAndTheDialogOnTheScreen) {
  WaitForDialog().Do("measure the dialog", [] {
    const HWND label = pm::harness::FindVisibleWindowWithText("Events on file:");
    ASSERT_NE(label, 0u);
    const RECTL labelRect = pm::harness::ReadWindowTree(label).screenRect;
    const RECTL titleBar =
        pm::harness::ReadWindowTree(WinWindowFromID(ConfigureWindowDef.hwndFrame, FID_TITLEBAR)).screenRect;
    // Screen coordinates grow upward: the label lies below the title bar when its top edge is no
    // higher than the bar's bottom edge.
    EXPECT_LE(labelRect.yTop, titleBar.yBottom);
    const RECTL dialog = pm::harness::ReadWindowTree(ConfigureWindowDef.hwndFrame).screenRect;
    EXPECT_GE(dialog.xLeft, 0);
    EXPECT_GE(dialog.yBottom, 0);
    EXPECT_LE(dialog.xRight, WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
    EXPECT_LE(dialog.yTop, WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
  });
  ClickButton("Abort Changes");
  EXPECT_EQ(RunDialog(), 0);
}

// The list box addresses its items by 16-bit indexes: a file with more events than the list can hold
// keeps the rest aside, unchanged, and saves them after the listed ones, so no event is lost.
TEST_F(ConfigureDialogTest, EventsBeyondWhatTheListHoldsAreKeptAndSavedAfterTheListedOnes) {
  std::vector<EventRecord> events;
  // The list holds 32,767 events, so the file gets 32,769 and two of them do not fit.
  const int count = CONFIGURE_LIST_CAPACITY + 2;
  for (int i = count - 1; i >= 0; --i) {  // already in descending order of their lines
    char text[16];
    // Five digits with leading zeros make the order of the texts the order of the numbers; the
    // dates are all equal and cannot decide it.
    std::snprintf(text, sizeof text, "Event %05d", i);
    events.push_back(MakeEvent(1, 1, 0, 0, text));
  }
  const auto bytes = Encoded(events);
  WriteBytes(DATA_FILE_NAME, bytes);
  WaitForDialog().Do("the list is full", [] {
    EXPECT_EQ(ListLines().size(), static_cast<size_t>(CONFIGURE_LIST_CAPACITY));
    // Events 32768 down to 2 fill the list. Events 1 and 0 are the two kept aside.
    EXPECT_EQ(ListLines().back(), ConfigureLine("26/01/01", "Event 00002"));
  });
  ClickButton("Add").WaitForWindow("Kestrova/2 - List Full").Do("a full list says so", [] {
    const ShownBox box = Box("Kestrova/2 - List Full");
    EXPECT_EQ(box.text,
              "The list is full: it holds 32,767 events at most. Delete an event to make room for a new one.");
    EXPECT_EQ(box.owner, ConfigureWindowDef.hwndFrame);
  });
  ClickButton("OK").WaitForQueueIdle().Do(
      "and takes no new event", [] { EXPECT_EQ(ListLines().size(), static_cast<size_t>(CONFIGURE_LIST_CAPACITY)); });
  ClickButton("Save & Exit");
  EXPECT_EQ(RunDialog(), 0);
  // The unlisted events were the last in the file and are written back last, so a save without
  // edits gives the same bytes again.
  EXPECT_EQ(ReadBytes(DATA_FILE_NAME), bytes);
}

}  // namespace
}  // namespace kestrova::test
