/*
 * Keeps the event records behind the list box, each one a heap copy whose address is stored as its
 * item's handle. Insertion creates a copy, deletion or release frees it, and edits reach it
 * through the selected index. Records that found no place in the list wait in a vector and rejoin
 * the others when all events are collected.
 */
#include "configure_list.h"

#include <new>

#include "configure_controls.h"
#include "gui_list.h"
#include "pm_controls.h"

namespace {

// Events read while the list was full, in file order.
std::vector<EventRecord> unlistedEvents;

}  // namespace

int16_t ListItemCount(const GuiControl& list) { return GuiGetProperty(&list, PROP_ITEM_COUNT); }

EventRecord* ListItemRecord(const GuiControl& list, int16_t index) {
  return reinterpret_cast<EventRecord*>(GuiListGetHandle(&list, index));
}

bool ListIsFull(const GuiControl& list) { return ListItemCount(list) >= CONFIGURE_LIST_CAPACITY; }

int16_t InsertRecordItem(const GuiControl& list, int16_t position, const GuiString* line, EventRecord* copy) {
  if (ListIsFull(list)) return LIT_ERROR;
  const int16_t index = GuiListInsert(&list, position, line);
  // A negative index means nothing was inserted, so there is no item to carry the handle.
  if (index >= 0) GuiListSetHandle(&list, index, reinterpret_cast<uintptr_t>(copy));
  return index;
}

int16_t InsertEventItem(const GuiControl& list, int16_t position, const GuiString* line, const EventRecord& record) {
  auto* copy = new (std::nothrow) EventRecord(record);
  if (!copy) return LIT_ERROR;
  const int16_t index = InsertRecordItem(list, position, line, copy);
  // No item took the copy over, so it is freed here; InsertRecordItem never frees the one it is
  // given.
  if (index < 0) delete copy;
  return index;
}

int16_t SelectedEventIndex() {
  const GuiControl list = EventList();
  return GuiGetProperty(&list, PROP_SELECTION);
}

EventRecord* SelectedEventRecord() {
  const int16_t index = SelectedEventIndex();
  return index < 0 ? nullptr : ListItemRecord(EventList(), index);
}

void DeleteEventItem(int16_t index) {
  const GuiControl list = EventList();
  // Fetched before the deletion, because afterwards the index no longer refers to this item.
  EventRecord* copy = ListItemRecord(list, index);
  GuiListDelete(&list, index);
  delete copy;
}

std::vector<EventRecord> HeldEvents() {
  const GuiControl list = EventList();
  const int16_t count = ListItemCount(list);
  std::vector<EventRecord> events;
  events.reserve(static_cast<size_t>(count) + unlistedEvents.size());
  for (int16_t i = 0; i < count; ++i) events.push_back(*ListItemRecord(list, i));
  events.insert(events.end(), unlistedEvents.begin(), unlistedEvents.end());
  return events;
}

void KeepUnlistedEvent(const EventRecord& record) { unlistedEvents.push_back(record); }

void ReleaseListRecords() {
  const GuiControl list = EventList();
  const int16_t count = ListItemCount(list);
  // Freed through the event list alone: after a re-sort the hidden list still holds the same
  // pointers, and freeing those too would be a double delete.
  for (int16_t i = 0; i < count; ++i) delete ListItemRecord(list, i);
  const GuiControl sortList = SortList();
  GuiListDeleteAll(&list);
  GuiListDeleteAll(&sortList);
  unlistedEvents.clear();
  unlistedEvents.shrink_to_fit();
}
