// Command identifiers of kx2's menu, shared by kx2.rc and the window procedure.
#pragma once

#define IDM_BYE 100
#define IDM_INFO 110
