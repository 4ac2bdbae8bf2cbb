"""A keysym on a key of the X server's keyboard for the rest of the server's life, so that xdotool
types it with that key as it is. Left to itself, xdotool binds a keysym the keyboard lacks to a spare
key only for the moment of typing and takes the binding back at once: a program that reads the key
later than that (a busy machine) looks it up in the keymap as it is by then and gets nothing.

Xlib through ctypes: the tests need no tool of their own for it.
"""
import ctypes

from x_display import Failure

_x = ctypes.CDLL("libX11.so.6")
_x.XOpenDisplay.restype = ctypes.c_void_p
_x.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
_x.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
_x.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
_x.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
_x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x.XFree.argtypes = [ctypes.c_void_p]


def bind_keysym(keysym):
    """Puts `keysym` (a number, such as 0x20AC for the euro sign) on the first key of the keyboard of
    $DISPLAY that has none, unless a key has it already."""
    display = _x.XOpenDisplay(None)
    if not display:
        raise Failure("cannot open the display to bind a key")
    try:
        low, high = ctypes.c_int(), ctypes.c_int()
        _x.XDisplayKeycodes(display, ctypes.byref(low), ctypes.byref(high))
        count = high.value - low.value + 1
        per_key = ctypes.c_int()
        mapping = _x.XGetKeyboardMapping(display, low.value, count, ctypes.byref(per_key))
        try:
            keys = [[mapping[k * per_key.value + s] for s in range(per_key.value)] for k in range(count)]
        finally:
            _x.XFree(mapping)
        if any(keysym in syms for syms in keys):
            return
        spare = next((k for k, syms in enumerate(keys) if not any(syms)), None)
        if spare is None:
            raise Failure("no spare key on the X keyboard to bind a keysym to")
        _x.XChangeKeyboardMapping(display, low.value + spare, 1, (ctypes.c_ulong * 1)(keysym), 1)
        _x.XSync(display, 0)
    finally:
        _x.XCloseDisplay(display)
