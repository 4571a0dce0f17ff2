// Resources embedded from fixtures/resources.rc: what the converter made of the
// script, LoadIconA and the class icon on the X window, the .ico reader on
// damaged and unusual files, and the converter's refusals.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

#include "resource.h"
#include "robot.h"
#include "winx_test_support.h"
#include "fixtures/resource_ids.h"

namespace {

using namespace winxtest;

// With a name it looks for that name and ignores id; with a null name it looks for an unnamed
// resource with that id. The comparison is exact, so names are passed in upper case. The first
// match wins whatever its language, and the pointer leads into the program's table, so it is not
// to be freed.
const WinxResource* FindIn(int type, const char* name, int id) {
    for (size_t i = 0; i < winxProgramResources.count; ++i) {
        const WinxResource& r = winxProgramResources.resources[i];
        if (r.type == type && (name ? r.name && strcmp(r.name, name) == 0 : !r.name && r.id == id)) return &r;
    }
    return nullptr;
}

TEST(ResourceScript, MenusKeepIdsSeparatorsAmpersandsAndLanguages) {
    const WinxResource* menu = FindIn(WINX_RESOURCE_MENU, "TESTMENU", 0);
    ASSERT_NE(menu, nullptr) << "the menu TESTMENU (names are kept in upper case)";
    EXPECT_EQ(menu->language, 0x0407) << "German, Germany";
    // The menu tree written flat: a popup is followed directly by its own items, and WINX_MENU_END
    // marks the last item of a level. Here "&Ende" closes the first popup, "&Hilfe" is the last
    // entry of the bar, and "&Info" closes the popup below it.
    const struct {
        unsigned flags;
        unsigned id;
        const char* text;
    } expected[] = {
        {MF_POPUP, 0, "&Datei"},
        {0, IDM_OPEN, "&Oeffnen"},
        {MF_SEPARATOR, 0, ""},
        {WINX_MENU_END, 202, "&Ende"},   // IDM_END is (IDM_OPEN + 1)
        {MF_POPUP | WINX_MENU_END, 0, "&Hilfe"},
        {MF_GRAYED | WINX_MENU_END, 300, "&Info"},   // IDM_INFO is written in hex
    };
    // Stops the test on a wrong count, since the loop would otherwise index past the end of the
    // menu's items.
    ASSERT_EQ(menu->itemCount, std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(menu->items[i].flags, expected[i].flags) << "item " << i;
        EXPECT_EQ(menu->items[i].id, expected[i].id) << "item " << i;
        EXPECT_STREQ(menu->items[i].text, expected[i].text) << "item " << i;
    }

    const WinxResource* other = FindIn(WINX_RESOURCE_MENU, "OTHER", 0);
    ASSERT_NE(other, nullptr) << "a name in quotes";
    EXPECT_EQ(other->language, 0x0409) << "the LANGUAGE statement applies to what follows it";
    ASSERT_EQ(other->itemCount, 1u);
    EXPECT_STREQ(other->items[0].text, "A \"quoted\" &item");
    EXPECT_EQ(other->items[0].flags, unsigned(WINX_MENU_END));
    EXPECT_EQ(other->items[0].id, 7);

    // A null name makes FindIn search by number.
    const WinxResource* icon = FindIn(WINX_RESOURCE_ICON, nullptr, 10);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->language, 0x0407);
    // The sum is 6 + 2 * 16 bytes of directory, 40 + 1024 + 64 for the 16 x 16 image of 32 bits
    // and 40 + 64 + 512 + 128 for the 32 x 32 image of 4 bits.
    EXPECT_EQ(icon->size, 1910u) << "the .ico file's bytes, whole";
}

TEST(LoadIcon, FindsProgramIconsAndGivesNullForMissingOnes) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HICON icon = LoadIconA(instance, MAKEINTRESOURCE(10));
    EXPECT_NE(icon, nullptr);
    // Compares handles, not pictures: asking again must give the very same icon.
    EXPECT_EQ(LoadIconA(instance, MAKEINTRESOURCE(10)), icon) << "the same icon, loaded once";
    // "#10" is the number 10 written as a string.
    EXPECT_EQ(LoadIconA(instance, "#10"), icon);
    EXPECT_EQ(LoadIconA(instance, MAKEINTRESOURCE(11)), nullptr);
    EXPECT_EQ(LoadIconA(instance, "TESTMENU"), nullptr) << "a menu is not an icon";
    EXPECT_NE(LoadIconA(nullptr, IDI_APPLICATION), nullptr) << "the system's icons";
}

// The _NET_WM_ICON values of the X window or of the nearest ancestor that has them.
std::vector<long> NetWmIcon(robot::Window window) {
    // A connection of its own, so the values come from the X server as another program would see
    // them.
    Display* display = XOpenDisplay(nullptr);
    std::vector<long> values;
    Atom property = XInternAtom(display, "_NET_WM_ICON", False);
    // Climbs from the window to its parent as long as nothing was found, because a window manager
    // may have put frames round it.
    while (window && values.empty()) {
        Atom type;
        int format;
        unsigned long count = 0, after;
        unsigned char* data = nullptr;
        // The length limit counts units of 32 bits. Xlib hands over data of format 32 as an array
        // of long, even where a long has 64 bits, so the values are read as long and not as
        // uint32_t.
        if (XGetWindowProperty(display, window, property, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &count,
                               &after, &data) == Success &&
            data && format == 32)
            values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
        // Xlib allocated the data, and it must be freed also when its format was not the one
        // wanted.
        if (data) XFree(data);
        ::Window root, parent, *children = nullptr;
        unsigned int childCount;
        if (!XQueryTree(display, window, &root, &parent, &children, &childCount)) break;
        // XQueryTree always tells the children too; the list is not used here, but it has to be
        // freed.
        if (children) XFree(children);
        // Zero ends the loop below the root window, which is not asked itself.
        window = parent == root ? 0 : parent;
    }
    XCloseDisplay(display);
    return values;
}

TEST(LoadIcon, ClassIconBecomesTheWindowsNetWmIconInEverySize) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    // The icon has to be in the class before it is registered; the window then gets it without a
    // message of its own.
    windowClass.hIcon = LoadIconA(windowClass.hInstance, MAKEINTRESOURCE(10));
    windowClass.lpszClassName = "IconTest";
    RegisterClassExA(&windowClass);
    HWND window = CreateWindowExA(0, "IconTest", "Window with an icon", WS_OVERLAPPEDWINDOW, 50, 50, 200, 150, nullptr,
                                  nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_SHOW);
    PumpFor(100);   // the map request reaches the server
    // Read before the window is destroyed, because its properties go with it.
    std::vector<long> icon = NetWmIcon(robot::waitWindow("Window with an icon"));
    DestroyWindow(window);

    // 258 values for the small image and 1026 for the large one, 1284 together.
    ASSERT_EQ(icon.size(), size_t(2 + 16 * 16 + 2 + 32 * 32)) << "two images, each width, height and pixels";
    // Start is the index of an image's width; the 2 skips width and height, and the pixels follow
    // row by row. The cast keeps the low 32 bits, so a long with its sign extended still compares
    // equal.
    auto at = [&](size_t start, int width, int x, int y) { return unsigned(icon[start + 2 + y * width + x]); };
    EXPECT_EQ(icon[0], 16);
    EXPECT_EQ(icon[1], 16);
    EXPECT_EQ(at(0, 16, 0, 0), 0xFFFF0000u) << "32 bits: opaque red";
    EXPECT_EQ(at(0, 16, 15, 15), 0x8000FF00u) << "32 bits: its own alpha, the mask unused";
    // The second image begins at index 258, so its pixel (20, 2) is value 258 + 2 + 2 * 32 + 20 =
    // 344.
    size_t second = 2 + 16 * 16;
    EXPECT_EQ(icon[second], 32);
    EXPECT_EQ(icon[second + 1], 32);
    EXPECT_EQ(at(second, 32, 2, 2), 0u) << "4 bits: the AND mask makes the corner transparent";
    EXPECT_EQ(at(second, 32, 20, 2), 0xFF0000FFu) << "4 bits: palette blue in the upper half (rows top down)";
    EXPECT_EQ(at(second, 32, 20, 30), 0xFFFFFF00u) << "4 bits: palette yellow in the lower half";
}

// ---- The .ico reader on files made here ------------------------------------------------
void Put16(std::string& out, unsigned v) { out += char(v & 0xFF), out += char(v >> 8 & 0xFF); }
// The low half goes first, so all four bytes stand in little-endian order.
void Put32(std::string& out, uint32_t v) { Put16(out, v & 0xFFFF), Put16(out, v >> 16); }

// One image of `bits` bits a pixel, every pixel colour index / value 1, mask empty.
std::string Image(int width, int height, int bits, int paletteColours = -1) {
    std::string out;
    // Without a given number the palette is full, 2 to the power of bits, such as 16 entries for 4
    // bits; images of more than 8 bits get none. A given number is written as it is, even 300.
    int colours = paletteColours >= 0 ? paletteColours : (bits <= 8 ? 1 << bits : 0);
    // The height in the header counts the colour rows and the mask rows together, so an image 8
    // high says 16.
    Put32(out, 40), Put32(out, uint32_t(width)), Put32(out, uint32_t(height * 2)), Put16(out, 1), Put16(out, bits);
    // The field for the palette's size stays 0 when the palette is full, which in this format
    // stands for the largest number the depth allows.
    Put32(out, 0), Put32(out, 0), Put32(out, 0), Put32(out, 0), Put32(out, paletteColours >= 0 ? colours : 0),
        Put32(out, 0);
    // Entry 1 is the colour the pixels point at; all others are black. Its top byte is 0, yet the
    // reader must answer 0xFF123456, as the empty mask makes the pixel opaque.
    for (int i = 0; i < colours; ++i) Put32(out, i == 1 ? 0x00123456 : 0);
    // Rows are padded to whole groups of four bytes: 9 pixels of 1 bit take 4 bytes, and 7 pixels
    // of 24 bits are 21 bytes padded to 24.
    size_t stride = (size_t(width) * bits + 31) / 32 * 4, maskStride = (size_t(width) + 31) / 32 * 4;
    std::string row(stride, '\0');
    for (int x = 0; x < width; ++x) {
        // The leftmost pixel sits in the highest bits of its byte. With 4 bits, pixel 0 sets bit 4
        // and pixel 1 sets bit 0, so the byte becomes 0x11, two pixels of index 1. With 24 or 32
        // bits the colour 0x123456 is stored as blue, green, red: 56 34 12.
        size_t bit = size_t(x) * bits;
        if (bits <= 8)
            row[bit / 8] = char(row[bit / 8] | 1 << (8 - bits - bit % 8));
        else
            row[bit / 8] = 0x56, row[bit / 8 + 1] = 0x34, row[bit / 8 + 2] = 0x12;
    }
    // All rows are the same, so it does not matter here that the format stores them from the
    // bottom up.
    for (int y = 0; y < height; ++y) out += row;
    out += std::string(maskStride * height, '\0');
    return out;
}

// Writes a directory of 6 bytes, an entry of 16 bytes for each image, and then the images one
// after another. A value in extraOffset makes the entries point that many bytes past the real
// places.
std::string IconFile(const std::vector<std::string>& images, uint32_t extraOffset = 0) {
    std::string out;
    Put16(out, 0), Put16(out, 1), Put16(out, unsigned(images.size()));
    // The first image follows the whole directory: at byte 22 for one image, at 38 for two.
    uint32_t offset = uint32_t(6 + 16 * images.size());
    for (const std::string& image : images) {
        // The entry's own width, height, colours and depth are left at zero. The cases that must
        // succeed therefore show that the reader goes by the header of the image itself.
        out += std::string(8, '\0');
        Put32(out, uint32_t(image.size())), Put32(out, offset + extraOffset);
        offset += uint32_t(image.size());
    }
    for (const std::string& image : images) out += image;
    return out;
}

TEST(IconReader, ReadsWhatItCanAndNeverReadsPastTheData) {
    // A real PNG signature with filler behind it: enough to be recognised, nothing that could be
    // decoded.
    std::string png = "\x89PNG\r\n\x1a\n" + std::string(60, 'x');
    std::string good = Image(8, 8, 4);
    // The image has 40 + 64 + 32 + 32 = 168 bytes and the file 190, and the damaged cases start
    // from that. One byte less cuts the mask, an offset of 23 would need 191 bytes, and 20 bytes
    // do not hold the directory of 22.
    std::string fourBits = IconFile({good});
    const struct {
        std::string file;
        size_t images;
        const char* what;
    } cases[] = {
        {fourBits, 1, "a 4-bit image"},
        {IconFile({Image(9, 3, 1)}), 1, "1 bit, a width that is not a multiple of 8"},
        {IconFile({Image(5, 5, 8, 2)}), 1, "8 bits with a palette of two colours"},
        {IconFile({Image(7, 2, 24)}), 1, "24 bits, rows padded to four bytes"},
        {IconFile({png, good}), 1, "a PNG image is left out, the other one kept"},
        {IconFile({Image(257, 1, 32)}), 0, "wider than 256"},
        {IconFile({Image(4, 4, 16)}), 0, "16 bits a pixel"},
        {IconFile({Image(4, 4, 4, 300)}), 0, "a palette of more than 256 colours"},
        {fourBits.substr(0, fourBits.size() - 1), 0, "the mask cut short by one byte"},
        {IconFile({good}, 1), 0, "the image's offset one byte too far"},
        {fourBits.substr(0, 20), 0, "the directory cut short"},
        {std::string("\0\0\2\0\1\0", 6) + fourBits.substr(6), 0, "a cursor file, not an icon"},
        {"", 0, "an empty file"},
    };
    for (const auto& c : cases) {
        // A copy of exactly the file's size, so that the sanitizers see any read past it.
        std::vector<unsigned char> bytes(c.file.begin(), c.file.end());
        std::vector<winx::IconImage> images = winx::DecodeIconFile(bytes.data(), bytes.size());
        EXPECT_EQ(images.size(), c.images) << c.what;
        // The colour is checked where one image was expected and one came; with none, argb[0]
        // would have nothing to read.
        if (images.size() == 1 && c.images == 1) {
            EXPECT_EQ(images[0].argb[0], 0xFF123456u) << c.what << ": the colour of pixel (0, 0)";
        }
    }
}

// The programs' own icons: one 32 x 32 image, cyan, black, red and yellow only,
// nothing transparent, and each program's different.
TEST(IconReader, ProgramIconsAreOpaqueFourColourPictures) {
    const char* const files[] = {"kx2/kx2.ico", "kx4/kx4.ico", "kx5/kx5.ico",   "kx6/kx6.ico",
                                 "kx7/kx7.ico", "kx9/kx9.ico", "kx10/kx10.ico", "kx11/kx11.ico"};
    // Cyan, black, red and yellow, with alpha in the top byte.
    const std::set<uint32_t> allowed = {0xFF00FFFF, 0xFF000000, 0xFFFF0000, 0xFFFFFF00};
    // Holds whole pictures: two programs with the same pixels would leave one entry, and the count
    // at the end would fall short.
    std::set<std::vector<uint32_t>> pictures;
    for (const char* file : files) {
        std::ifstream in(std::string(KX_PROGRAMS_DIR) + "/" + file, std::ios::binary);
        // The extra parentheses round the first argument keep the line from being read as the
        // declaration of a function.
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<winx::IconImage> images = winx::DecodeIconFile(bytes.data(), bytes.size());
        // A file that cannot be opened gives no bytes and so no images; the test stops here and
        // names it.
        ASSERT_EQ(images.size(), 1u) << file;
        EXPECT_EQ(images[0].width, 32) << file;
        EXPECT_EQ(images[0].height, 32) << file;
        std::set<uint32_t> used(images[0].argb.begin(), images[0].argb.end());
        // Equal sets say two things: no colour outside the four appears, and none of the four is
        // missing.
        EXPECT_EQ(used, allowed) << file << ": the four colours, all of them, and no others";
        EXPECT_EQ(images[0].argb[0], 0xFF00FFFFu) << file << ": cyan in the corner";
        pictures.insert(images[0].argb);
    }
    EXPECT_EQ(pictures.size(), std::size(files)) << "every program has a picture of its own";
}

// Makes bytes readable in a failure message, zeros included. The loop variable is unsigned because
// a negative char would print as eight digits; two digits, a blank and the end mark just fill the
// buffer.
std::string Hex(const std::string& bytes) {
    std::string out;
    char two[4];
    for (unsigned char c : bytes) snprintf(two, sizeof two, "%02x ", c), out += two;
    return out;
}

// ---- The resources at run time ------------------------------------------------------------
TEST(FindResource, FindsEveryTypeByIdOrNameAndGivesTheBytesWindowsStores) {
    HMODULE module = GetModuleHandleA(nullptr);
    const struct {
        // Either real text or a small number carried in the pointer, so it must pass
        // IS_INTRESOURCE before it is read as a string.
        LPCSTR type, name;
        DWORD size;   // 0: not found
        const char* firstBytes;
        size_t count;   // of firstBytes
    } cases[] = {
        {RT_BITMAP, "FOUR", 64, "\x28\0\0\0\x04\0\0\0", 8},     // the BITMAPINFOHEADER: the file's header left out
        {RT_BITMAP, "four", 64, "\x28", 1},                     // names without regard to case
        {RT_RCDATA, "DATA", 18, "\x01\0\x0e\0\0\0\x01\0", 8},   // 1, 2 | 4 + 8 (C's precedence), 0x10000L
        {"TEXTFILE", MAKEINTRESOURCEA(3), 0, nullptr, 0},       // sized below: the header's bytes
        {MAKEINTRESOURCEA(300), "TABLE", 8, "\x34\x12\0\0end\0", 8},
        {RT_ACCELERATOR, "KEYS", 40, "\0\0\x03\0\xc9\0", 6},
        {RT_MENU, "TESTMENU", 96, "\0\0\0\0\x10\0&\0D\0", 10},
        {RT_GROUP_CURSOR, MAKEINTRESOURCEA(1), 326, "\0\0\2\0\1\0", 6},
        {RT_GROUP_ICON, "#10", 1910, "\0\0\1\0\2\0", 6},
        {RT_BITMAP, "MISSING", 0, nullptr, 0},
        {RT_ICON, "FOUR", 0, nullptr, 0},
        {RT_VERSION, MAKEINTRESOURCEA(1), 0, nullptr, 0},   // VERSIONINFO is read and left out
    };
    for (const auto& c : cases) {
        // The API takes the name before the type, the other way round from the table.
        HRSRC found = FindResourceA(module, c.name, c.type);
        std::string what = IS_INTRESOURCE(c.name) ? std::to_string(uintptr_t(c.name)) : c.name;
        // Size 0 without bytes means "not found", except for TEXTFILE, whose size is taken from
        // the file further down. A numeric type is replaced by empty text first, since making a
        // string of it would follow a pointer that is none.
        if (!c.firstBytes && c.size == 0 && std::string(IS_INTRESOURCE(c.type) ? "" : c.type) != "TEXTFILE") {
            EXPECT_EQ(found, nullptr) << what;
            continue;
        }
        ASSERT_NE(found, nullptr) << what;
        // The order is fixed: find gives the handle, load turns it into a block, lock turns the
        // block into the address of the bytes.
        HGLOBAL loaded = LoadResource(module, found);
        const char* bytes = static_cast<const char*>(LockResource(loaded));
        ASSERT_NE(bytes, nullptr) << what;
        if (!c.firstBytes) {
            // The expected text is read when the test runs, so the fixture's header can change
            // without a number to adjust here.
            std::ifstream header(RESOURCE_FIXTURES "/resource_ids.h", std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(header)), std::istreambuf_iterator<char>());
            EXPECT_EQ(std::string(bytes, SizeofResource(module, found)), text) << "a user-defined type's file, whole";
            continue;
        }
        EXPECT_EQ(SizeofResource(module, found), c.size) << what;
        // Both strings are built with a length, because the bytes hold zeros that would end a C
        // string early.
        EXPECT_EQ(Hex(std::string(bytes, c.count)), Hex(std::string(c.firstBytes, c.count))) << what;
    }
    EXPECT_EQ(FindResourceA(module, MAKEINTRESOURCEA(0), RT_BITMAP), nullptr);
    // 2 is the number behind RT_BITMAP, so this asks for the same bitmap as the first cases, in
    // wide characters and lower case.
    EXPECT_NE(FindResourceW(module, L"four", MAKEINTRESOURCEW(2)), nullptr) << "the W form";
    // A handle that FindResource never gave out is answered with size 0 and not followed.
    EXPECT_EQ(SizeofResource(module, reinterpret_cast<HRSRC>(0x1234)), 0u);
    EXPECT_EQ(LoadResource(module, nullptr), nullptr);
}

TEST(FindResource, LanguagesAreTheRequestedOneOrTheNeutralOne) {
    HMODULE module = GetModuleHandleA(nullptr);
    // Strings are stored in blocks of 16, and the block's number is id / 16 + 1: string 0x10 is
    // the first one of block 2.
    HRSRC german = FindResourceExA(module, RT_STRING, MAKEINTRESOURCEA(2), MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN));
    HRSRC english =
        FindResourceExA(module, RT_STRING, MAKEINTRESOURCEA(2), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    ASSERT_NE(german, nullptr);
    ASSERT_NE(english, nullptr);
    // Block 2 exists in both languages, so the language alone must lead to two different
    // resources.
    EXPECT_NE(german, english);
    EXPECT_EQ(FindResourceExA(module, RT_STRING, MAKEINTRESOURCEA(4), MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN)), nullptr)
        << "no German block 4, and no neutral one";
}

TEST(LoadString, CopiesCutsAndGivesTheReadOnlyWideText) {
    // The locale is set in two places below, and the same id must then give another text; the
    // order of the calls is part of the test.
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // The user's language decides between the German and the English string 0x10.
    setenv("LC_ALL", "en_US.UTF-8", 1);
    char buffer[64];
    // The count leaves out the terminating zero.
    EXPECT_EQ(LoadStringA(instance, IDS_HELLO, buffer, sizeof buffer), 11);
    EXPECT_STREQ(buffer, "Hallo, Welt");
    // The 28 characters include the quotes, the line break and the tab, each of which counts as
    // one once the script's escapes are resolved.
    EXPECT_EQ(LoadStringA(instance, IDS_HELLO + 1, buffer, sizeof buffer), 28);
    EXPECT_STREQ(buffer, "Zwei \"Zeilen\"\nund ein Tab\tAA");
    // A buffer of 4 holds three characters and the terminating zero.
    EXPECT_EQ(LoadStringA(instance, IDS_LAST, buffer, 4), 3) << "cut to the buffer";
    EXPECT_STREQ(buffer, "Let");
    EXPECT_EQ(LoadStringA(instance, IDS_HELLO + 2, buffer, sizeof buffer), 0) << "a string the block lacks";
    // The buffer still held "Let" from the call before; a string that is not found must empty it.
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(LoadStringA(instance, 5000, buffer, sizeof buffer), 0) << "a block that is not there";

    WCHAR wide[16];
    // The wide form takes the buffer's size in characters, not in bytes.
    EXPECT_EQ(LoadStringW(instance, IDS_LAST, wide, 16), 6);
    EXPECT_EQ(std::wstring(wide), L"Letzte");
    const WCHAR* pointer = nullptr;
    // With a size of 0 the buffer argument is taken as the address of a pointer, which is set to
    // the text inside the resource. Nothing is copied.
    EXPECT_EQ(LoadStringW(instance, IDS_HELLO, reinterpret_cast<LPWSTR>(&pointer), 0), 11);
    ASSERT_NE(pointer, nullptr);
    // The text in the resource has a length in front and no zero behind it, so the string must be
    // built from the returned 11.
    EXPECT_EQ(std::wstring(pointer, 11), L"Hallo, Welt") << "a read-only pointer into the resource";

    // The language changes while the program runs, so the loader may not keep the choice it made
    // for the calls above.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(LoadStringW(instance, IDS_HELLO, wide, 16), 5);
    EXPECT_EQ(std::wstring(wide), L"Gr\u00fc\u00dfe") << "the German table's string, its bytes read as Windows-1252";
    EXPECT_EQ(LoadStringA(instance, IDS_HELLO, buffer, sizeof buffer), 5);
    // The literal is split because "e" is a hex digit and would be taken into the escape before
    // it.
    EXPECT_STREQ(buffer,
                 "Gr\xfc\xdf"
                 "e");
    // The variable belongs to the whole process; left set, it would decide the language for the
    // tests that follow.
    unsetenv("LC_ALL");
}

TEST(LoadCursor, TheProgramsCursorShowsOverItsClassWindowsWithItsHotSpot) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HCURSOR cursor = LoadCursorA(instance, MAKEINTRESOURCEA(1));
    ASSERT_NE(cursor, nullptr);
    // As with icons, the same handle must come back, also through the wide form.
    EXPECT_EQ(LoadCursorA(instance, MAKEINTRESOURCEA(1)), cursor) << "loaded once";
    EXPECT_EQ(LoadCursorW(instance, MAKEINTRESOURCEW(1)), cursor);
    EXPECT_EQ(LoadCursorA(instance, MAKEINTRESOURCEA(2)), nullptr);
    EXPECT_EQ(LoadCursorA(instance, MAKEINTRESOURCEA(10)), nullptr) << "an icon is no cursor";

    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    // The cursor belongs to the class; the window is never told about it separately.
    windowClass.hCursor = cursor;
    windowClass.lpszClassName = "CursorTest";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowA("CursorTest", "Window with a cursor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 200,
                                150, nullptr, nullptr, instance, nullptr);
    ASSERT_NE(window, nullptr);
    PumpFor(100);
    robot::Window xwindow = robot::waitWindow("Window with a cursor");
    // Asks the X server over a connection of its own what the pointer looks like at the moment.
    Display* display = XOpenDisplay(nullptr);
    robot::moveTo(xwindow, 100, 70);
    XFixesCursorImage* image = nullptr;
    // The cursor changes once the window has dealt with the pointer's move, so messages are pumped
    // while waiting, 50 times 20 ms at the most. A width of 32 is taken as the sign that the
    // change has happened; the checks below then decide.
    for (int i = 0; i < 50; ++i) {
        PumpFor(20);
        // Each call allocates a new image, so the one from the round before is freed first. The
        // last one stays for the checks.
        if (image) XFree(image);
        image = XFixesGetCursorImage(display);
        if (image && image->width == 32) break;
    }
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 32);
    EXPECT_EQ(image->height, 32);
    EXPECT_EQ(image->xhot, 3);
    EXPECT_EQ(image->yhot, 5);
    // square.cur: a black outline round a white square, transparent outside it (rows top down).
    auto at = [&](int x, int y) { return unsigned(image->pixels[y * 32 + x]); };
    EXPECT_EQ(at(1, 1) >> 24, 0u) << "outside: transparent";
    EXPECT_EQ(at(4, 10), 0xFF000000u) << "the outline: black";
    EXPECT_EQ(at(10, 10), 0xFFFFFFFFu) << "inside: white";
    XFree(image);
    XCloseDisplay(display);
    DestroyWindow(window);
}

TEST(LoadImage, LoadsTheProgramsBitmapsIconsAndCursorsByName) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // A width and height of 0 without LR_DEFAULTSIZE ask for the picture's own size, which the 4 x
    // 2 below confirms.
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(instance, "FOUR", IMAGE_BITMAP, 0, 0, 0));
    ASSERT_NE(bitmap, nullptr);
    BITMAP info{};
    ASSERT_NE(GetObjectA(bitmap, sizeof info, &info), 0);
    EXPECT_EQ(info.bmWidth, 4);
    EXPECT_EQ(info.bmHeight, 2);
    // The bitmap was made for this call and is the caller's to delete; the shared icons and
    // cursors that follow are compared and left alone.
    DeleteObject(bitmap);
    EXPECT_EQ(LoadImageA(instance, MAKEINTRESOURCEA(10), IMAGE_ICON, 0, 0, LR_SHARED),
              LoadIconA(instance, MAKEINTRESOURCEA(10)));
    EXPECT_EQ(LoadImageA(instance, MAKEINTRESOURCEA(1), IMAGE_CURSOR, 0, 0, LR_SHARED),
              LoadCursorA(instance, MAKEINTRESOURCEA(1)));
    // A null instance means the system's own cursors.
    EXPECT_EQ(LoadImageA(nullptr, IDC_ARROW, IMAGE_CURSOR, 0, 0, LR_SHARED), LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(LoadImageA(instance, "MISSING", IMAGE_BITMAP, 0, 0, 0), nullptr);
}

// ---- Accelerators ---------------------------------------------------------------------------
std::vector<std::string> heard;   // what the accelerator window's procedure got

// Writes down four kinds of message as a name and a hex number, then lets DefWindowProcA handle
// them as usual. Commands are noted by wParam, with the id in the low word; the menu messages by
// lParam, which for WM_INITMENUPOPUP is the popup's position.
LRESULT CALLBACK AcceleratorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    char line[64];
    if (message == WM_COMMAND || message == WM_SYSCOMMAND || message == WM_INITMENU || message == WM_INITMENUPOPUP) {
        snprintf(line, sizeof line, "%s %lx",
                 message == WM_COMMAND      ? "WM_COMMAND"
                 : message == WM_SYSCOMMAND ? "WM_SYSCOMMAND"
                 : message == WM_INITMENU   ? "WM_INITMENU"
                                            : "WM_INITMENUPOPUP",
                 message == WM_COMMAND || message == WM_SYSCOMMAND ? (unsigned long)wParam : (unsigned long)lParam);
        heard.push_back(line);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST(Accelerators, TheTableFromTheScriptTurnsKeysIntoCommandsThatGrayedItemsStop) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HACCEL table = LoadAcceleratorsA(instance, "KEYS");
    ASSERT_NE(table, nullptr);
    // The name is looked up without regard to case, and the second request gives the same table.
    EXPECT_EQ(LoadAcceleratorsA(instance, "keys"), table) << "loaded once";
    ACCEL entries[8];
    // Without a buffer the call just counts the entries.
    ASSERT_EQ(CopyAcceleratorTableA(table, nullptr, 0), 5);
    // There is room for 8, but the result tells how many were copied.
    ASSERT_EQ(CopyAcceleratorTableA(table, entries, 8), 5);
    EXPECT_EQ(entries[0].key, 3) << "^C: the control character";
    EXPECT_EQ(entries[3].fVirt, FVIRTKEY | FCONTROL | FSHIFT | FNOINVERT);
    EXPECT_EQ(entries[4].fVirt, FVIRTKEY | FALT) << "the last entry's end mark is not shown";

    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = AcceleratorProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "AcceleratorTest";
    RegisterClassA(&windowClass);
    // The window needs the script's menu: whether a command is grayed is found in it, and a menu's
    // item is announced differently from a command outside the menu.
    HWND window = CreateWindowA("AcceleratorTest", "Accelerators", WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, nullptr,
                                LoadMenuA(instance, "TESTMENU"), instance, nullptr);
    ASSERT_NE(window, nullptr);
    HMENU menu = GetMenu(window);
    const struct {
        UINT message;
        WPARAM wParam;
        // For WM_SYSCHAR, bit 29 set means that Alt was down while the key was pressed.
        LPARAM lParam;
        // Tells whether the key was used up, not whether a command was sent: the grayed item gives
        // 1 with no WM_COMMAND.
        int translated;
        // The lines expected in their order. In "100c9" the leading 1 is the high word, which
        // marks an accelerator, and c9 is 201, the id of the item.
        std::vector<std::string> heard;
    } cases[] = {
        // The menu's item: the menu is told first; the command carries 1 in its high word.
        {WM_CHAR, 3, 0, 1, {"WM_INITMENU 0", "WM_INITMENUPOPUP 0", "WM_COMMAND 100c9"}},
        // IDM_INFO is grayed in its menu: nothing is sent, yet the key was an accelerator.
        {WM_KEYDOWN, VK_F5, 0, 1, {"WM_INITMENU 0", "WM_INITMENUPOPUP 1"}},
        {WM_CHAR, 'x', 0, 1, {"WM_INITMENU 0", "WM_INITMENUPOPUP 0", "WM_COMMAND 100ca"}},
        {WM_CHAR, 'X', 0, 0, {}},               // ASCII entries match the character exactly
        {WM_KEYDOWN, 'q', 0, 0, {}},            // needs Ctrl and Shift down
        {WM_KEYDOWN, VK_DELETE, 0, 0, {}},      // needs Alt
        {WM_SYSCHAR, 'x', 0x20000000, 0, {}},   // Alt+x is not the plain "x"
        {WM_KEYUP, VK_F5, 0, 0, {}},
    };
    for (const auto& c : cases) {
        heard.clear();
        // The message is built by hand and never goes through the queue, so no key is really held
        // down. That is why the entries that need Ctrl, Shift or Alt do not match.
        MSG msg{window, c.message, c.wParam, c.lParam, 0, {0, 0}};
        EXPECT_EQ(TranslateAcceleratorA(window, table, &msg), c.translated) << c.message << " " << c.wParam;
        // Compared without pumping: what the translation sends has reached the window procedure by
        // the time the call returns.
        EXPECT_EQ(heard, c.heard) << c.message << " " << c.wParam;
    }

    // A table of the program's own, and a command of no menu item.
    ACCEL own[] = {{FVIRTKEY, VK_F2, 42}, {0, 'z', 43}};
    HACCEL made = CreateAcceleratorTableA(own, 2);
    ASSERT_NE(made, nullptr);
    heard.clear();
    MSG f2{window, WM_KEYDOWN, VK_F2, 0, 0, {0, 0}};
    EXPECT_EQ(TranslateAcceleratorW(window, made, &f2), 1);
    EXPECT_EQ(heard, std::vector<std::string>{"WM_COMMAND 1002a"});
    EXPECT_TRUE(DestroyAcceleratorTable(made));
    // A destroyed table is refused: it cannot be destroyed again, and on the next line it
    // translates nothing.
    EXPECT_FALSE(DestroyAcceleratorTable(made));
    EXPECT_EQ(TranslateAcceleratorA(window, made, &f2), 0);
    // A table without entries is not made.
    EXPECT_EQ(CreateAcceleratorTableA(own, 0), nullptr);
    DestroyWindow(window);
    (void)menu;
}

// ---- Global memory --------------------------------------------------------------------------
TEST(GlobalMemory, MoveableBlocksCountLocksAndFixedOnesAreTheirAddress) {
    // GHND asks for a moveable block filled with zeros.
    HGLOBAL moveable = GlobalAlloc(GHND, 10);
    ASSERT_NE(moveable, nullptr);
    EXPECT_EQ(GlobalSize(moveable), 10u);
    char* bytes = static_cast<char*>(GlobalLock(moveable));
    ASSERT_NE(bytes, nullptr);
    EXPECT_NE(static_cast<void*>(bytes), moveable) << "a handle, not the address";
    EXPECT_EQ(std::string(bytes, 10), std::string(10, '\0')) << "GMEM_ZEROINIT";
    // A second lock gives the same address and raises the count to 2, so two unlocks have to
    // follow.
    EXPECT_EQ(GlobalLock(moveable), bytes);
    EXPECT_EQ(GlobalFlags(moveable) & GMEM_LOCKCOUNT, 2u);
    EXPECT_EQ(GlobalHandle(bytes), moveable);
    // The result tells whether the block is still locked: going from 2 to 1 it is true, going from
    // 1 to 0 it is false. The false of the last unlock is no failure.
    EXPECT_TRUE(GlobalUnlock(moveable)) << "still locked once";
    EXPECT_FALSE(GlobalUnlock(moveable));
    memcpy(bytes, "abc", 3);
    HGLOBAL grown = GlobalReAlloc(moveable, 100, GMEM_MOVEABLE | GMEM_ZEROINIT);
    EXPECT_EQ(grown, moveable) << "a moveable block keeps its handle";
    // Growing may move the bytes although the handle stays, so the address is asked for again.
    char* moved = static_cast<char*>(GlobalLock(grown));
    EXPECT_EQ(std::string(moved, 3), "abc");
    // The last of the 90 added bytes, zero because of GMEM_ZEROINIT.
    EXPECT_EQ(moved[99], 0);
    // Takes the lock back before the block is cut to nothing.
    GlobalUnlock(grown);
    // A size of 0 throws the memory away and keeps the handle. Such a block cannot be locked, but
    // it still has to be freed.
    EXPECT_EQ(GlobalReAlloc(grown, 0, GMEM_MOVEABLE), grown) << "discarded";
    EXPECT_EQ(GlobalFlags(grown) & GMEM_DISCARDED, unsigned(GMEM_DISCARDED));
    EXPECT_EQ(GlobalLock(grown), nullptr);
    // Null means success here; a failure gives the handle back.
    EXPECT_EQ(GlobalFree(grown), nullptr);
    EXPECT_EQ(GlobalFree(grown), grown) << "freed twice: the handle back, as a failure";
    EXPECT_EQ(GlobalSize(grown), 0u);

    // GPTR asks for a fixed block filled with zeros.
    HGLOBAL fixed = GlobalAlloc(GPTR, 8);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(GlobalLock(fixed), fixed) << "a fixed block is its own address";
    EXPECT_EQ(GlobalHandle(fixed), fixed);
    EXPECT_EQ(GlobalSize(fixed), 8u);
    EXPECT_EQ(GlobalReAlloc(fixed, 4, 0), fixed) << "shrunk in place";
    // The refusal leaves the old block as it was, so it is still there to be freed.
    EXPECT_EQ(GlobalReAlloc(fixed, 1 << 20, 0), nullptr)
        << "a fixed block grows only where it is, or with GMEM_MOVEABLE";
    EXPECT_EQ(GlobalFree(fixed), nullptr);
    EXPECT_EQ(GlobalFlags(fixed), unsigned(GMEM_INVALID_HANDLE));
}

// ---- The converter beside the MinGW resource compiler ------------------------------------
// One resource of a .res file: its type and name (a number, or a name in upper case).
struct ResEntry {
    // A number counts where the matching name is empty; a name leaves its number at 0.
    unsigned type = 0, id = 0, language = 0;
    std::string typeName, name, bytes;
};

// Walks through the file entry by entry: two sizes, type, name, a few fixed fields, then the data.
std::vector<ResEntry> ReadRes(const std::string& bytes) {
    std::vector<ResEntry> entries;
    // Past the end of the data it answers 0, so a file cut short gives zeros and no read outside
    // the string.
    auto word = [&](size_t at) {
        return at + 2 <= bytes.size() ? unsigned((unsigned char)bytes[at] | (unsigned char)bytes[at + 1] << 8) : 0u;
    };
    auto dword = [&](size_t at) { return word(at) | word(at + 2) << 16; };
    // A number (0xFFFF, then the value) or a zero-terminated UTF-16 name.
    auto idOrName = [&](size_t& at, unsigned& id, std::string& name) {
        // The position is passed by reference and moves past what was read: 4 bytes for a number,
        // 2 for each character of a name and 2 for its end. "KEYS" takes 10 bytes.
        if (word(at) == 0xFFFF) {
            id = word(at + 2);
            at += 4;
            return;
        }
        // The names are cut to one byte a character, which is enough for the plain letters
        // compared here.
        for (; at < bytes.size() && word(at); at += 2) name += char(word(at));
        at += 2;
    };
    for (size_t at = 0; at + 8 <= bytes.size();) {
        // The header's size includes the two size fields themselves, so the data begins at the
        // entry's start plus that size.
        size_t dataSize = dword(at), headerSize = dword(at + 4), field = at + 8;
        ResEntry entry;
        idOrName(field, entry.type, entry.typeName);
        idOrName(field, entry.id, entry.name);
        // Type and name may end off a boundary, and the fixed fields start at the next multiple of
        // four. A numeric type and the name "KEYS" end at 8 + 4 + 10 = 22, so the fields begin at
        // 24.
        field = (field + 3) & ~size_t(3);
        // Four bytes of data version and two of memory flags stand before the language.
        entry.language = word(field + 6);
        entry.bytes = bytes.substr(at + headerSize, dataSize);
        // A .res file opens with an empty entry that only marks the format; it holds no resource
        // and is left out.
        if (dataSize) entries.push_back(entry);
        // Entries start at multiples of four as well: one with a header of 32 bytes and 18 bytes
        // of data takes 52 bytes, not 50.
        at = (at + headerSize + dataSize + 3) & ~size_t(3);
    }
    return entries;
}

TEST(ResourceScript, BytesAreWhatTheMingwResourceCompilerMakesOfTheSameScript) {
    ASSERT_STRNE(WINDRES, "") << "x86_64-w64-mingw32-windres is needed (scripts/install-deps.sh)";
    robot::TempFolder folder("rc-windres");
    std::string command = std::string(WINDRES) +
                          " -I" RESOURCE_FIXTURES " " RESOURCE_FIXTURES "/resources.rc -O res -o " +
                          folder.file("r.res");
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(folder.file("r.res"), std::ios::binary);
    std::vector<ResEntry> theirs =
        ReadRes(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    size_t compared = 0;
    std::set<std::string> types;
    for (const ResEntry& entry : theirs) {
        // Icons and cursors: that compiler splits the file into images and a directory, winx keeps it whole.
        if (entry.type == 1 || entry.type == 3 || entry.type == 12 || entry.type == 14) continue;
        // VERSIONINFO is read and left out.
        if (entry.type == 16) continue;
        // Type, name and language must all agree. FindIn would not do here, as it ignores the
        // language and block 2 of the strings exists in two.
        const WinxResource* ours = nullptr;
        for (size_t i = 0; i < winxProgramResources.count; ++i) {
            const WinxResource& r = winxProgramResources.resources[i];
            // A numeric type matches a resource without a type name and no other, so a named type
            // cannot be taken for a numbered one.
            bool sameType = entry.typeName.empty() ? !r.typeName && unsigned(r.type) == entry.type
                                                   : r.typeName && entry.typeName == r.typeName;
            bool sameName = entry.name.empty() ? !r.name && r.id == entry.id : r.name && entry.name == r.name;
            if (sameType && sameName && r.language == entry.language) ours = &r;
        }
        // Serves as the text of a failure and as the key in the set of types. The " de" keeps the
        // two string blocks numbered 2 apart.
        std::string what = (entry.typeName.empty() ? std::to_string(entry.type) : entry.typeName) + " " +
                           (entry.name.empty() ? std::to_string(entry.id) : entry.name) +
                           (entry.language == 0x0407 ? " de" : "");
        ASSERT_NE(ours, nullptr) << what;
        std::string bytes(reinterpret_cast<const char*>(ours->data), ours->size);
        // A copy, because the accelerator table is adjusted before it is compared.
        std::string expected = entry.bytes;
        if (entry.type == 9) {
            // "^C": the documentation makes it the ASCII control character (3);
            // that compiler writes the virtual key C with CONTROL instead.
            ASSERT_GE(expected.size(), 8u);
            // The flags 9 are FVIRTKEY with FCONTROL, the key 43 is the letter C, and c9 is
            // command 201. Checking them first makes sure that the bytes replaced next are really
            // the ones meant.
            EXPECT_EQ(Hex(expected.substr(0, 6)), "09 00 43 00 c9 00 ");
            // Replaces flags and key by 0 and 3 and leaves the command alone. The length is given
            // because the text starts with a zero.
            expected.replace(0, 4, std::string("\0\0\3\0", 4));
        }
        EXPECT_EQ(Hex(bytes), Hex(expected)) << what;
        types.insert(what);
        ++compared;
    }
    // A label that came twice would be in the set once but counted twice.
    EXPECT_EQ(types.size(), compared) << "each resource once";
    for (const char* what :
         {"2 FOUR", "4 TESTMENU de", "4 OTHER", "6 2", "6 2 de", "6 4", "9 KEYS", "10 DATA", "TEXTFILE 3", "300 TABLE"})
        EXPECT_EQ(types.count(what), 1u) << what << " compared";
}

// ---- The converter's refusals -----------------------------------------------------------
TEST(ResourceScript, ConverterRefusesWhatItDoesNotUnderstandNamingTheLine) {
    // Names that each use the one before twice, and a chain too long to follow.
    std::string doubling = "#define D0 1\n", deep = "#define N0 1\n";
    // An expansion has twice the tokens of the name before it plus three for the brackets and the
    // bar: 1, 5, 13, 29 and so on, 4 * 2^n - 3 for Dn. D10 gives 4093 and still fits in 4096, D11
    // gives 8189, so D11 is the name in the message.
    for (int i = 1; i <= 22; ++i)
        doubling +=
            "#define D" + std::to_string(i) + " (D" + std::to_string(i - 1) + "|D" + std::to_string(i - 1) + ")\n";
    // Each name stands for the one before, so N40 leads down through N39 and the rest. N9 is the
    // 32nd name on that way and N8 the 33rd, the first one too deep.
    for (int i = 1; i <= 40; ++i) deep += "#define N" + std::to_string(i) + " N" + std::to_string(i - 1) + "\n";
    const struct {
        std::string script;
        // A part of the text the converter must print. It begins with the file and line where it
        // can be told, and leaves out the folder, which differs from run to run.
        const char* message;
    } cases[] = {
        {"1 MENUEX BEGIN END\n", "x.rc:1: resource type 'MENUEX' is not supported"},
        {"1 BITMAP \"a.ico\"\n", "x.rc:1: a.ico is no .bmp file"},
        {"\nM MENU\nBEGIN\n  MENUITEM \"&A\"\nEND\n", "x.rc:5: ',' and the item's id expected"},
        {"M MENU BEGIN MENUITEM SEPARATOR END\n", "x.rc:1: a separator cannot stand in the menu bar"},
        {"M MENU BEGIN POPUP \"&P\" BEGIN END END\n", "x.rc:1: an empty menu"},
        {"M MENU BEGIN POPUP \"&P\" BEGIN MENUITEM \"x\", 1\n", "end of file: END expected"},
        {"M MENU BEGIN MENUITEM \"x\", 70000 END\n", "x.rc:1: menu item id 70000 is not 0..65535"},
        {"#ifdef X\n", "x.rc:1: #if without #endif"},
        {"#if 1\n#else\n#else\n#endif\n", "x.rc:3: #else after #else"},
        {"#endif\n", "x.rc:1: #endif without #if"},
        {"#if 1 / 0\n#endif\n", "x.rc:1: division by zero"},
        {"#if (1\n#endif\n", "x.rc:1: ')' expected"},
        {"#ifndef X\n#error no X\n#endif\n", "x.rc:2: #error no X"},
        {"#line 4\n", "x.rc:1: #line is not supported"},
        {std::string(100, '(') + "1" + std::string(100, ')') + " ICON \"a.ico\"\n",
         "x.rc:1: an expression nests too deeply"},
        {"STRINGTABLE BEGIN 1, \"a\" 1, \"b\" END\n", "x.rc:1: string 1 is defined twice"},
        {"A ACCELERATORS BEGIN \"^1\", 1 END\n", "x.rc:1: ^ wants a letter"},
        {"A ACCELERATORS BEGIN \"ab\", 1 END\n", "x.rc:1: an accelerator's key is one character"},
        {"A ACCELERATORS BEGIN \"a\", 1, VIRTKEY, ASCII END\n", "x.rc:1: an accelerator is VIRTKEY or ASCII"},
        {"A ACCELERATORS BEGIN \"a\", 1, SHIFTED END\n",
         "x.rc:1: VIRTKEY, ASCII, NOINVERT, SHIFT, CONTROL or ALT expected"},
        {"D RCDATA BEGIN 1, 2\n", "end of file: END expected"},
        {"V VERSIONINFO FILEVERSION 1,0,0,0 BEGIN BLOCK \"x\" BEGIN END\n", "end of file: END expected"},
        {"#include \"missing.h\"\n", "x.rc:1: cannot read"},
        {"1 ICON \"missing.ico\"\n", "x.rc:1: cannot read"},
        {"M MENU BEGIN MENUITEM \"open, 1 END\n", "x.rc:1: a string is not closed on its line"},
        {"1 ICON \"a.ico\"\n1 ICON \"a.ico\"\n", "x.rc:2: this resource is declared twice"},
        {"1 ICON \"/dev/zero\"\n", "x.rc:1: cannot read /dev/zero"},
        {"#define A (B)\n#define B A\nA ICON \"a.ico\"\n", "x.rc:3: #define A refers to itself"},
        {doubling + "M MENU BEGIN MENUITEM \"x\", D22 END\n", "x.rc:24: #define D11 expands to more than 4096 tokens"},
        {deep + "M MENU BEGIN MENUITEM \"x\", N40 END\n", "x.rc:42: #define N8 nests more than 32 names deep"},
    };
    robot::TempFolder folder("rc-test");
    // Not a real icon, just a file that can be read: the case that declares a resource twice has
    // to get past its first line.
    std::ofstream(folder.file("a.ico")) << "icon";
    for (const auto& c : cases) {
        // The stream is a temporary and closes at the end of the statement, so the script is on
        // disk before the converter starts.
        std::ofstream(folder.file("x.rc"), std::ios::trunc) << c.script;
        // The messages go to a file because std::system gives back nothing but the status.
        std::string command = std::string(EMBED_RESOURCES) + " " + folder.file("x.rc") + " " + folder.file("x.cpp") +
                              " 2>" + folder.file("errors.txt");
        int status = std::system(command.c_str());
        std::ifstream errors(folder.file("errors.txt"));
        std::string message((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
        // Both are needed: a refusal that ends with status 0 would let a build go on, and a
        // failure with another message would not be the refusal meant.
        EXPECT_NE(status, 0) << c.script;
        EXPECT_NE(message.find(c.message), std::string::npos) << c.script << "\ngave: " << message;
    }
}

}   // namespace
