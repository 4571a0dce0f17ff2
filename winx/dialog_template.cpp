// Dialog templates (DLGTEMPLATE and DLGTEMPLATEEX) read within their bounds:
// every field goes through a reader that knows how many bytes remain, so a
// template whose counts or strings claim more than it holds is refused instead
// of being read past its end.
#include "dialog.h"

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>

// A program built without a .rc has no table; the weak reference is then null.
extern "C" const WinxResourceTable winxProgramResources __attribute__((weak));

namespace winx {

namespace {

class TemplateReader {
public:
    TemplateReader(const BYTE* data, size_t size) : data(data), size(size) {}
    bool failed = false;

    WORD Word() {
        if (!Have(2)) return 0;
        WORD value = WORD(data[at] | data[at + 1] << 8);
        at += 2;
        return value;
    }
    DWORD DWord() {
        DWORD low = Word();
        return low | DWORD(Word()) << 16;
    }
    BYTE Byte() {
        if (!Have(1)) return 0;
        return data[at++];
    }
    // Zero-terminated UTF-16 (surrogate pairs joined into one WCHAR).
    std::wstring Text() {
        std::wstring text;
        while (!failed) {
            WORD unit = Word();
            if (failed || unit == 0) break;
            if (unit >= 0xD800 && unit < 0xDC00 && Have(2)) {
                WORD low = WORD(data[at] | data[at + 1] << 8);
                if (low >= 0xDC00 && low < 0xE000) {
                    at += 2;
                    text += WCHAR(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                    continue;
                }
            }
            text += WCHAR(unit);
        }
        return text;
    }
    // 0x0000: none; 0xFFFF and an ordinal; or a string.
    TemplateName Name() {
        TemplateName name;
        if (!Have(2)) return name;
        WORD first = WORD(data[at] | data[at + 1] << 8);
        if (first == 0xFFFF) {
            at += 2;
            name.isOrdinal = true;
            name.ordinal = Word();
        } else {
            name.text = Text();
        }
        return name;
    }
    void Align() {
        size_t aligned = (at + 3) & ~size_t(3);
        // Padding at the very end may be missing: nothing is read from it.
        at = std::min(aligned, size);
    }
    bool Have(size_t count) {
        if (failed || count > size - at) {
            failed = true;
            return false;
        }
        return true;
    }
    const BYTE* Take(size_t count) {
        if (!Have(count)) return nullptr;
        const BYTE* start = data + at;
        at += count;
        return start;
    }

private:
    const BYTE* data;
    size_t size;
    size_t at = 0;
};

const WORD DLGTEMPLATEEX_SIGNATURE = 0xFFFF;

}   // namespace

bool ParseDialogTemplate(const void* data, size_t size, DialogTemplate* out) {
    if (!data || !out) return false;
    TemplateReader in(static_cast<const BYTE*>(data), size);
    DialogTemplate dialog;
    WORD version = in.Word(), signature = in.Word();
    dialog.extended = version == 1 && signature == DLGTEMPLATEEX_SIGNATURE;
    if (dialog.extended) {
        dialog.helpId = in.DWord();
        dialog.exStyle = in.DWord();
        dialog.style = in.DWord();
    } else {
        dialog.style = DWORD(version) | DWORD(signature) << 16;
        dialog.exStyle = in.DWord();
    }
    WORD count = in.Word();
    dialog.x = short(in.Word());
    dialog.y = short(in.Word());
    dialog.cx = short(in.Word());
    dialog.cy = short(in.Word());
    dialog.menu = in.Name();
    dialog.className = in.Name();
    dialog.title = in.Text();
    if (dialog.style & DS_SETFONT) {
        dialog.hasFont = true;
        dialog.pointSize = in.Word();
        if (dialog.extended) {
            dialog.weight = in.Word();
            dialog.italic = in.Byte();
            dialog.charset = in.Byte();
        }
        dialog.face = in.Text();
    }
    for (WORD i = 0; i < count && !in.failed; ++i) {
        in.Align();
        DialogItem item;
        if (dialog.extended) {
            item.helpId = in.DWord();
            item.exStyle = in.DWord();
            item.style = in.DWord();
        } else {
            item.style = in.DWord();
            item.exStyle = in.DWord();
        }
        item.x = short(in.Word());
        item.y = short(in.Word());
        item.cx = short(in.Word());
        item.cy = short(in.Word());
        item.id = dialog.extended ? in.DWord() : in.Word();
        item.className = in.Name();
        // The text, like the class, is a name or an ordinal (an icon's resource).
        item.text = in.Name();
        WORD extra = in.Word();
        if (extra) {
            // In DLGTEMPLATEEX the count is of bytes; in DLGTEMPLATE the count
            // includes its own WORD.
            size_t bytes = dialog.extended ? extra : (extra >= 2 ? extra - 2u : 0u);
            if (const BYTE* creation = in.Take(bytes)) item.creationData.assign(creation, creation + bytes);
        }
        dialog.items.push_back(std::move(item));
    }
    if (in.failed) return false;
    *out = std::move(dialog);
    return true;
}

size_t ReadableTemplateExtent(const void* data, size_t cap) {
    uintptr_t start = reinterpret_cast<uintptr_t>(data);
    if (&winxProgramResources) {
        const WinxResourceTable& table = winxProgramResources;
        for (size_t i = 0; i < table.count; ++i) {
            const WinxResource& resource = table.resources[i];
            uintptr_t first = reinterpret_cast<uintptr_t>(resource.data);
            if (resource.data && start >= first && start < first + resource.size)
                return std::min(cap, size_t(first + resource.size - start));
        }
    }
    // Anything else: as far as the process may read, page by page. Reading our
    // own memory through process_vm_readv fails cleanly where a page is not
    // readable, instead of faulting.
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    size_t readable = 0;
    BYTE probe;
    while (readable < cap) {
        uintptr_t at = start + readable;
        struct iovec local {
            &probe, 1
        }, remote{reinterpret_cast<void*>(at), 1};
        if (process_vm_readv(getpid(), &local, 1, &remote, 1, 0) != 1) break;
        size_t toPageEnd = page - at % page;
        readable += toPageEnd;
    }
    return std::min(readable, cap);
}

const char* ClassNameOfAtom(WORD atom) {
    switch (atom) {
    case 0x80: return "button";
    case 0x81: return "edit";
    case 0x82: return "static";
    case 0x83: return "listbox";
    case 0x84: return "scrollbar";
    case 0x85: return "combobox";
    default: return nullptr;
    }
}

}   // namespace winx
