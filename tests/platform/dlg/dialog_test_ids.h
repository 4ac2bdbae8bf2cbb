// Ids of the dialog-manager test templates (dialog_test.rc), shared by the script and the tests.
#pragma once

#define DIALOG_TEST_MODULE 68  // the MODULE of this script in tests/platform/CMakeLists.txt

#define DLG_KEYS 100
#define DLG_LOAD 101
#define DLG_NEST 102
#define DLG_MISSING_CLASS 103

#define PTR_TEST 200

// The kind of a probe item, in the low bits of its style: what it answers to WM_QUERYDLGCODE.
#define PROBE_PUSH 1
#define PROBE_DEFAULT 2
#define PROBE_RADIO 3
#define PROBE_STATIC 4
#define PROBE_EDIT 5
#define PROBE_KIND_MASK 0x0F
