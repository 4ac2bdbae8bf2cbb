// The whole PM-style interface: window manager, graphics, devices, controls, frames, menus, dialogs,
// resources, message boxes, help, shell and base services. Include this, or only the area needed.
#pragma once
#include "pm_types.h"

#include "pm_win.h"

#include "pm_bitmap.h"
#include "pm_dev.h"
#include "pm_font.h"
#include "pm_gpi.h"
#include "pm_pointer.h"
#include "pm_presparam.h"
#include "pm_rect.h"

#include "pm_controls.h"
#include "pm_dialog.h"
#include "pm_frame.h"
#include "pm_menu.h"
#include "pm_msgbox.h"
#include "pm_resource.h"

#include "pm_dos.h"
#include "pm_help.h"
#include "pm_shell.h"
