#pragma once

#include <csetjmp>

#include <cstdio> // jpeglib.h needs FILE
#include <jpeglib.h>

namespace stolbik {

// libjpeg's default error_exit calls exit(): the program would die on a bad picture. This one jumps
// back to the caller's setjmp with the message instead. Only plain C objects may live in the frame it
// jumps over.
struct JpegErrorManager {
    jpeg_error_mgr pub; // first, so libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] inline void jpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

} // namespace stolbik
