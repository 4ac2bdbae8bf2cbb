// Base services: tones, sleeping, process and thread information, starting and waiting for programs,
// file access and message files. Every call returns NO_ERROR or an ERROR_* code.
#pragma once
#include "pm_types.h"

// ---- Return codes ----------------------------------------------------------------------------------
inline constexpr APIRET NO_ERROR = 0;
inline constexpr APIRET ERROR_INVALID_FUNCTION = 1;
inline constexpr APIRET ERROR_FILE_NOT_FOUND = 2;
inline constexpr APIRET ERROR_PATH_NOT_FOUND = 3;
inline constexpr APIRET ERROR_TOO_MANY_OPEN_FILES = 4;
inline constexpr APIRET ERROR_ACCESS_DENIED = 5;
inline constexpr APIRET ERROR_INVALID_HANDLE = 6;
inline constexpr APIRET ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr APIRET ERROR_BAD_ENVIRONMENT = 10;
inline constexpr APIRET ERROR_BAD_FORMAT = 11;
inline constexpr APIRET ERROR_INVALID_ACCESS = 12;
inline constexpr APIRET ERROR_INVALID_DATA = 13;
inline constexpr APIRET ERROR_SHARING_VIOLATION = 32;
inline constexpr APIRET ERROR_HANDLE_EOF = 38;
inline constexpr APIRET ERROR_INVALID_PARAMETER = 87;
inline constexpr APIRET ERROR_INTERRUPT = 95;
inline constexpr APIRET ERROR_OPEN_FAILED = 110;
inline constexpr APIRET ERROR_BUFFER_OVERFLOW = 111;
inline constexpr APIRET ERROR_DISK_FULL = 112;
inline constexpr APIRET ERROR_INVALID_NAME = 123;
inline constexpr APIRET ERROR_INVALID_LEVEL = 124;
inline constexpr APIRET ERROR_WAIT_NO_CHILDREN = 128;
inline constexpr APIRET ERROR_CHILD_NOT_COMPLETE = 129;
inline constexpr APIRET ERROR_FILENAME_EXCED_RANGE = 206;
inline constexpr APIRET ERROR_INVALID_PROCID = 303;
inline constexpr APIRET ERROR_MR_MSG_TOO_LONG = 316;
inline constexpr APIRET ERROR_MR_MID_NOT_FOUND = 317;
inline constexpr APIRET ERROR_MR_UN_ACC_MSGF = 318;
inline constexpr APIRET ERROR_MR_INV_MSGF_FORMAT = 319;
inline constexpr APIRET ERROR_MR_INV_IVCOUNT = 320;
inline constexpr APIRET ERROR_MR_UN_PERFORM = 321;
inline constexpr APIRET ERROR_INVALID_FREQUENCY = 395;

// ---- Tones and waits -------------------------------------------------------------------------------
// Frequency 37 to 32767 Hz; returns when the tone has ended.
APIRET DosBeep(ULONG ulFrequency, ULONG ulDuration);
APIRET DosSleep(ULONG ulMilliseconds);

// ---- Process and thread information ----------------------------------------------------------------
// Address fields are pointer-sized on this host.
struct PIB {
  PID pib_ulpid;
  PID pib_ulppid;
  HMODULE pib_hmte;
  PCHAR pib_pchcmd;  // program name, zero, arguments, zero, zero
  PCHAR pib_pchenv;
  ULONG pib_flstatus;
  ULONG pib_ultype;
};
typedef PIB* PPIB;

struct TIB2 {
  TID tib2_ultid;
  ULONG tib2_ulpri;
  ULONG tib2_version;
  USHORT tib2_usMCCount;
  USHORT tib2_fMCForceFlag;
};
typedef TIB2* PTIB2;

struct TIB {
  PVOID tib_pexchain;
  PVOID tib_pstack;
  PVOID tib_pstacklimit;
  PTIB2 tib_ptib2;
  ULONG tib_version;
  ULONG tib_ordinal;
};
typedef TIB* PTIB;

// Either pointer may be null. The blocks stay valid for the life of the process.
APIRET DosGetInfoBlocks(PTIB* pptib, PPIB* pppib);

// ---- Programs --------------------------------------------------------------------------------------
struct RESULTCODES {
  ULONG codeTerminate;  // TC_*; for an asynchronous start: the new process id
  ULONG codeResult;     // the exit code
};
typedef RESULTCODES* PRESULTCODES;

inline constexpr ULONG EXEC_SYNC = 0;
inline constexpr ULONG EXEC_ASYNC = 1;
inline constexpr ULONG EXEC_ASYNCRESULT = 2;
inline constexpr ULONG EXEC_TRACE = 3;
inline constexpr ULONG EXEC_BACKGROUND = 4;
inline constexpr ULONG EXEC_LOAD = 5;
inline constexpr ULONG EXEC_ASYNCRESULTDB = 6;

inline constexpr ULONG TC_EXIT = 0;
inline constexpr ULONG TC_HARDERROR = 1;
inline constexpr ULONG TC_TRAP = 2;
inline constexpr ULONG TC_KILLPROCESS = 3;
inline constexpr ULONG TC_EXCEPTION = 4;

inline constexpr ULONG DCWA_PROCESS = 0;
inline constexpr ULONG DCWA_PROCESSTREE = 1;
inline constexpr ULONG DCWW_WAIT = 0;
inline constexpr ULONG DCWW_NOWAIT = 1;

// pArg: program name, zero, argument text, zero, zero. pEnv null: inherit the environment.
// pObjname receives the name of a module that failed to load (cbObjname bytes).
APIRET DosExecPgm(PCHAR pObjname, LONG cbObjname, ULONG execFlag, PCSZ pArg, PCSZ pEnv, PRESULTCODES pRes, PCSZ pName);
// pid 0: any child. *ppid receives the process that ended.
APIRET DosWaitChild(ULONG action, ULONG option, PRESULTCODES pres, PPID ppid, PID pid);

// ---- Files -----------------------------------------------------------------------------------------
// DosOpen open flags (what to do if the file exists | if it does not).
inline constexpr ULONG OPEN_ACTION_FAIL_IF_EXISTS = 0x0000;
inline constexpr ULONG OPEN_ACTION_OPEN_IF_EXISTS = 0x0001;
inline constexpr ULONG OPEN_ACTION_REPLACE_IF_EXISTS = 0x0002;
inline constexpr ULONG OPEN_ACTION_FAIL_IF_NEW = 0x0000;
inline constexpr ULONG OPEN_ACTION_CREATE_IF_NEW = 0x0010;

// DosOpen open mode (access | sharing | flags).
inline constexpr ULONG OPEN_ACCESS_READONLY = 0x0000;
inline constexpr ULONG OPEN_ACCESS_WRITEONLY = 0x0001;
inline constexpr ULONG OPEN_ACCESS_READWRITE = 0x0002;
inline constexpr ULONG OPEN_SHARE_DENYREADWRITE = 0x0010;
inline constexpr ULONG OPEN_SHARE_DENYWRITE = 0x0020;
inline constexpr ULONG OPEN_SHARE_DENYREAD = 0x0030;
inline constexpr ULONG OPEN_SHARE_DENYNONE = 0x0040;
inline constexpr ULONG OPEN_FLAGS_NOINHERIT = 0x0080;
inline constexpr ULONG OPEN_FLAGS_NO_LOCALITY = 0x0000;
inline constexpr ULONG OPEN_FLAGS_SEQUENTIAL = 0x0100;
inline constexpr ULONG OPEN_FLAGS_RANDOM = 0x0200;
inline constexpr ULONG OPEN_FLAGS_RANDOMSEQUENTIAL = 0x0300;
inline constexpr ULONG OPEN_FLAGS_NO_CACHE = 0x1000;
inline constexpr ULONG OPEN_FLAGS_FAIL_ON_ERROR = 0x2000;
inline constexpr ULONG OPEN_FLAGS_WRITE_THROUGH = 0x4000;

// DosOpen action taken.
inline constexpr ULONG FILE_EXISTED = 1;
inline constexpr ULONG FILE_CREATED = 2;
inline constexpr ULONG FILE_TRUNCATED = 3;

// File attributes.
inline constexpr ULONG FILE_NORMAL = 0x0000;
inline constexpr ULONG FILE_READONLY = 0x0001;
inline constexpr ULONG FILE_HIDDEN = 0x0002;
inline constexpr ULONG FILE_SYSTEM = 0x0004;
inline constexpr ULONG FILE_DIRECTORY = 0x0010;
inline constexpr ULONG FILE_ARCHIVED = 0x0020;

// DosQueryFileInfo levels.
inline constexpr ULONG FIL_STANDARD = 1;
inline constexpr ULONG FIL_QUERYEASIZE = 2;

struct FDATE {
  USHORT day : 5;
  USHORT month : 4;
  USHORT year : 7;  // since 1980
};

struct FTIME {
  USHORT twosecs : 5;
  USHORT minutes : 6;
  USHORT hours : 5;
};

struct FILESTATUS3 {
  FDATE fdateCreation;
  FTIME ftimeCreation;
  FDATE fdateLastAccess;
  FTIME ftimeLastAccess;
  FDATE fdateLastWrite;
  FTIME ftimeLastWrite;
  ULONG cbFile;  // size in bytes
  ULONG cbFileAlloc;
  ULONG attrFile;
};
typedef FILESTATUS3* PFILESTATUS3;

struct EAOP2;  // extended attributes: not supported, always passed as null
typedef EAOP2* PEAOP2;

APIRET DosOpen(PCSZ pszFileName, PHFILE phf, PULONG pulAction, ULONG cbFile, ULONG ulAttribute, ULONG fsOpenFlags,
               ULONG fsOpenMode, PEAOP2 peaop2);
APIRET DosRead(HFILE hFile, PVOID pBuffer, ULONG cbRead, PULONG pcbActual);
APIRET DosWrite(HFILE hFile, const void* pBuffer, ULONG cbWrite, PULONG pcbActual);
APIRET DosQueryFileInfo(HFILE hf, ULONG ulInfoLevel, PVOID pInfo, ULONG cbInfoBuf);
APIRET DosClose(HFILE hFile);

// ---- Message files ---------------------------------------------------------------------------------
// Reads message msgnumber of the message file pszFile into pBuf (not terminated), replacing %1 .. %9
// by the cTable insertion texts; *pcbMsg receives its length.
APIRET DosGetMessage(PCHAR* pTable, ULONG cTable, PCHAR pBuf, ULONG cbBuf, ULONG msgnumber, PCSZ pszFile,
                     PULONG pcbMsg);
