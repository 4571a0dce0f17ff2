/* Numbers the controls; red, green and blue must stay consecutive. */
#define IDC_RED 101
#define IDC_GREEN 102
#define IDC_BLUE 103
#define IDC_DARK 104
#define IDC_STATE 105
