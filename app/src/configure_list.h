// The Configure dialog's event list: each item's line and the copy of its record attached to it as
// the item's handle. The items of the event list own the copies; the hidden sort list only borrows
// them while Re-Sort List runs. Events the list cannot hold are kept aside, unchanged, and saved
// after the listed ones.
#pragma once
#include <cstdint>
#include <vector>

#include "configure_dialog.h"
#include "event_record.h"
#include "gui_string.h"
#include "gui_window_def.h"

int16_t ListItemCount(const GuiControl& list);
bool ListIsFull(const GuiControl& list);
// The record attached to an item; null for an index without one.
EventRecord* ListItemRecord(const GuiControl& list, int16_t index);

// Inserts `line` at `position` (an index, LIT_END or LIT_SORTDESCENDING) with a new copy of `record`
// attached; the new item's index, or LIT_ERROR when the list is full or no copy can be made.
int16_t InsertEventItem(const GuiControl& list, int16_t position, const GuiString* line, const EventRecord& record);
// The same with a copy that already exists (moving items between the two lists).
int16_t InsertRecordItem(const GuiControl& list, int16_t position, const GuiString* line, EventRecord* copy);

// The selected item of the event list and its record: LIT_NONE and null when nothing is selected.
int16_t SelectedEventIndex();
EventRecord* SelectedEventRecord();

// Deletes an item of the event list with its record copy.
void DeleteEventItem(int16_t index);

// Every event held, in the list's order, then those kept aside.
std::vector<EventRecord> HeldEvents();
// An event read while the list was full.
void KeepUnlistedEvent(const EventRecord& record);

// Frees every record copy of the event list, empties both lists and drops the events kept aside.
void ReleaseListRecords();
