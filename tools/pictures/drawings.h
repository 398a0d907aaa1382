#pragma once
// The program's pictures, each drawn at the size its window shows it.

#include <QByteArray>
#include <QImage>

namespace pictures {

// The gallery: one solved exercise per picture.
[[nodiscard]] QImage drawProperties();        // 431 × 186
[[nodiscard]] QImage drawInvolute();          // 249 × 317
[[nodiscard]] QImage drawExercise1();         // 360 × 252
[[nodiscard]] QImage drawExercise2();         // 411 × 307
[[nodiscard]] QImage drawExercise3();         // 478 × 342
[[nodiscard]] QImage drawExteriorTangents();  // 368 × 270
[[nodiscard]] QImage drawParabolaFocus();     // 412 × 387
[[nodiscard]] QImage drawEllipseFoci();       // 404 × 335
[[nodiscard]] QImage drawParabolaTangent();   // 440 × 347
[[nodiscard]] QImage drawEllipseTangent();    // 367 × 342
[[nodiscard]] QImage drawHyperbolaTangent();  // 384 × 312
[[nodiscard]] QImage drawHyperbolaFoci();     // 463 × 343
[[nodiscard]] QImage drawCircumcentre();      // 350 × 237
[[nodiscard]] QImage drawIncentre();          // 300 × 197

// The about window and the main window's about button.
[[nodiscard]] QImage drawMarbleTile();     // 128 × 128, seamless
[[nodiscard]] QImage drawLogo();           // 98 × 78
[[nodiscard]] QImage drawCheckGlyph();     // 36 × 18: normal and disabled cells
[[nodiscard]] QImage drawQuestionGlyph();  // 36 × 18: normal and disabled cells

// The application's icon, size × size, and as SVG.
[[nodiscard]] QImage drawAppIcon(int size);
[[nodiscard]] QByteArray drawAppIconSvg();

}  // namespace pictures
