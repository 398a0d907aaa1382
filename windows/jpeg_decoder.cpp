#include "windows/jpeg_decoder.h"

#include <jpeglib.h>

#include <QFile>
#include <csetjmp>
#include <cstdio>
#include <memory>

namespace windows {

namespace {

// libjpeg reports errors through a callback that must not return. Ours
// keeps the message and jumps back to the decoder.
struct ErrorManager {
  jpeg_error_mgr base;  // first, so that libjpeg's pointer to it is ours too
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

struct Session {
  jpeg_decompress_struct info;
  ErrorManager errors;
};

[[noreturn]] void failDecoding(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  errors->base.format_message(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Warnings are corrupt data or a file that ends too early (libjpeg then
// pads the picture with grey rows): a damaged picture, so an error too.
void onMessage(j_common_ptr info, int level) {
  if (level < 0) failDecoding(info);
}

// The libjpeg calls, apart from their caller: setjmp returns here a second
// time after an error, so nothing in this frame may need a destructor or
// change after setjmp (the session and the picture live in the caller).
bool decodeInto(Session* session, const unsigned char* bytes, unsigned long size, QImage* picture) {
  jpeg_decompress_struct* info = &session->info;
  info->err = jpeg_std_error(&session->errors.base);
  session->errors.base.error_exit = failDecoding;
  session->errors.base.emit_message = onMessage;
  if (setjmp(session->errors.jump) != 0) {
    jpeg_destroy_decompress(info);
    return false;
  }
  jpeg_create_decompress(info);
  jpeg_mem_src(info, bytes, size);
  jpeg_read_header(info, TRUE);
  if (info->image_width > static_cast<JDIMENSION>(kMaxJpegSide) ||
      info->image_height > static_cast<JDIMENSION>(kMaxJpegSide)) {
    std::snprintf(session->errors.message, sizeof session->errors.message,
                  "picture of %u x %u pixels is too large", info->image_width, info->image_height);
    jpeg_destroy_decompress(info);
    return false;
  }
  info->out_color_space = JCS_RGB;
  jpeg_start_decompress(info);
  *picture = QImage(static_cast<int>(info->output_width), static_cast<int>(info->output_height),
                    QImage::Format_RGB888);
  if (picture->isNull() || info->output_components != 3) {
    std::snprintf(session->errors.message, sizeof session->errors.message,
                  "cannot hold a picture of %u x %u pixels", info->output_width,
                  info->output_height);
    jpeg_destroy_decompress(info);
    return false;
  }
  while (info->output_scanline < info->output_height) {
    JSAMPROW row = picture->scanLine(static_cast<int>(info->output_scanline));
    jpeg_read_scanlines(info, &row, 1);
  }
  jpeg_finish_decompress(info);
  jpeg_destroy_decompress(info);
  return true;
}

}  // namespace

JpegPicture decodeJpeg(const QByteArray& data) {
  JpegPicture result;
  if (data.isEmpty()) {
    result.error = QStringLiteral("JPEG: empty file");
    return result;
  }
  // Value-initialised: destroying a session that was never created is safe.
  auto session = std::make_unique<Session>();
  QImage picture;
  const bool decoded =
      decodeInto(session.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()), &picture);
  if (!decoded) {
    result.error = QStringLiteral("JPEG: ") + QString::fromLocal8Bit(session->errors.message);
    return result;
  }
  result.image = picture.convertToFormat(QImage::Format_RGB32);
  return result;
}

JpegPicture loadJpeg(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    JpegPicture result;
    result.error = QStringLiteral("JPEG: cannot read %1: %2").arg(path, file.errorString());
    return result;
  }
  JpegPicture result = decodeJpeg(file.readAll());
  if (!result.ok()) result.error += QStringLiteral(" (%1)").arg(path);
  return result;
}

}  // namespace windows
