/*
 * Builds the whole HTML text of a lesson's page by appending to one string, from the texts and
 * drawings that MakeHandout gathers. HandoutHtml writes the style, the screen part, the printed
 * sheet and last the script. These parts are tied together by names: the ids, classes and data
 * attributes written by HandoutHtml are what kStyle selects and kScript looks up, so a renamed one
 * has to change in each place. A step's drawing is written once, in the screen's figure, and the
 * printed frames refer to it by id. The script moves through the steps by switching the display of
 * groups and copying captions kept on the links, so it holds no wording to translate.
 */
#include "app/handout_page.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "app/handout_export.h"
#include "app/lesson_sheets.h"
#include "lesson/figure.h"
#include "lesson/playback.h"

namespace app {

namespace {

// The screen's layout: the figure beside the list of steps, the controls
// under it; the print's: the step sheet's pages, two columns of three
// frames, each with its caption, a header and a footer on every page.
// (No comment of the kind a double slash starts: nothing in the page may
// read as an address.)
constexpr char kStyle[] = R"(
body{font-family:"DejaVu Sans",Verdana,sans-serif;margin:1.5em auto;max-width:62em;padding:0 1em;color:#111;background:#fff;line-height:1.4}
h1{font-size:1.5em;margin:0 0 .2em}
h2{font-size:1.15em;margin:1.2em 0 .3em}
.data{margin:0 0 .4em;color:#333}
.note{font-weight:bold;color:#a00000}
.viewer{display:flex;flex-wrap:wrap;gap:1.2em;align-items:flex-start}
.stage{flex:0 1 555px;min-width:0}
.frame-box{border:1px solid #777;line-height:0;max-width:553px}
#figure{display:block;width:100%;max-width:553px;height:auto}
.controls{display:flex;flex-wrap:wrap;gap:.4em;align-items:center;margin:.6em 0 .2em}
.controls button,.controls select{font:inherit;padding:.25em .6em}
.controls label{white-space:nowrap}
#caption{font-weight:bold;min-height:2.8em;margin:.4em 0}
.keys{font-size:.9em;color:#444;margin:.2em 0}
.steps{flex:1 1 18em}
.steps h2{margin-top:0}
.steps ol{list-style:none;padding:0;margin:0}
.steps a{display:block;padding:.25em .5em;color:#0645ad;text-decoration:none;border-left:4px solid transparent}
.steps a:hover{text-decoration:underline}
.steps a[aria-current]{font-weight:bold;color:#111;border-left-color:#d2500a;background:#fff1e0}
:focus-visible{outline:3px solid #0a5fd8;outline-offset:2px}
.sr-only{position:absolute;width:1px;height:1px;margin:-1px;padding:0;overflow:hidden;clip:rect(0,0,0,0);white-space:nowrap;border:0}
.sheet{display:none}
@media print{
@page{size:A4 portrait;margin:14mm 15mm}
body{margin:0;max-width:none;padding:0;font-size:10pt}
.screen{display:none}
.sheet{display:block}
.sheet-page{break-after:page;display:flex;flex-direction:column;height:268mm}
.sheet-page:last-child{break-after:auto}
.sheet-header{border-bottom:.2mm solid #999;padding-bottom:2mm;margin-bottom:5mm}
.sheet-header .name{float:right;color:#666}
.sheet-header h1{font-size:14pt;margin:0}
.sheet-header p{margin:1mm 0 0}
.frames{flex:1;display:grid;grid-template-columns:1fr 1fr;grid-template-rows:repeat(3,1fr);column-gap:8mm;row-gap:4mm}
.frames figure{margin:0;break-inside:avoid}
.frames svg{display:block;width:74mm;height:auto;margin:0 auto;border:.25mm solid #888}
.frames figcaption{font-size:8.5pt;margin:2mm auto 0;width:74mm}
.sheet-footer{display:flex;justify-content:space-between;font-size:8pt;color:#555;border-top:.2mm solid #ccc;padding-top:1mm}
}
)";

// Going through the steps as step by step does: step 0 the cleared area,
// each step's group shown with those before it; play draws the next step
// a part at a time at the speed chosen (1: 1.5 s a step), the step's tick
// reached showing the parts of that tick, and stops at the last step; the
// highlight layer of the step shown when "Resaltar el paso" is on.
constexpr char kScript[] = R"(
(function () {
  "use strict";
  var view = document.getElementById("figure");
  var groups = Array.prototype.slice.call(view.querySelectorAll("g.step"));
  var layers = Array.prototype.slice.call(view.querySelectorAll("g.highlight"));
  var links = Array.prototype.slice.call(document.querySelectorAll("#step-list a"));
  var caption = document.getElementById("caption");
  var description = document.getElementById("figure-description");
  var playButton = document.getElementById("play");
  var speedBox = document.getElementById("speed");
  var highlightBox = document.getElementById("highlight");
  var ticks = Number(view.getAttribute("data-ticks"));
  var stepTime = Number(view.getAttribute("data-step-ms"));
  var frameTime = Number(view.getAttribute("data-frame-ms"));
  var last = groups.length - 1;
  var step = 0, playing = false, progress = 0, timer = null, before = 0, partial = -1;
  var speed = Number(speedBox.value);

  function setShown(element, shown) { element.style.display = shown ? "" : "none"; }
  function parts(group) { return Array.prototype.slice.call(group.querySelectorAll("[data-at]")); }

  function render() {
    var drawing = playing && step < last ? step + 1 : -1;
    var tick = Math.floor(progress * ticks + 1e-6);
    if (partial >= 0 && partial !== drawing)
      parts(groups[partial]).forEach(function (part) { setShown(part, true); });
    partial = drawing;
    groups.forEach(function (group, k) { setShown(group, k <= step || k === drawing); });
    if (drawing >= 0)
      parts(groups[drawing]).forEach(function (part) {
        setShown(part, Number(part.getAttribute("data-at")) <= tick);
      });
    var underWay = playing && progress > 0 && step < last;
    var lit = highlightBox.checked && !underWay ? step : -1;
    layers.forEach(function (layer) {
      setShown(layer, Number(layer.getAttribute("data-step")) === lit);
    });
    var named = playing ? Math.min(step + 1, last) : step;
    var words = links[named].getAttribute("data-caption");
    if (caption.textContent !== words) caption.textContent = words;
    description.textContent = links[named].getAttribute("data-description");
    links.forEach(function (link, k) {
      if (k === named) link.setAttribute("aria-current", "step");
      else link.removeAttribute("aria-current");
    });
    var label = playButton.getAttribute(playing ? "data-pause" : "data-play");
    if (playButton.textContent !== label) playButton.textContent = label;
  }

  function stop() {
    if (timer !== null) clearInterval(timer);
    timer = null;
    playing = false;
    progress = 0;
  }
  function show(k) {
    stop();
    step = Math.max(0, Math.min(last, k));
    render();
  }
  function advance(milliseconds) {
    if (!playing) return;
    progress += milliseconds * speed / stepTime;
    while (progress >= 1) {
      progress -= 1;
      step += 1;
      if (step >= last) {
        step = last;
        stop();
        break;
      }
    }
    render();
  }
  function play() {
    if (last < 1 || playing) return;
    if (step >= last) step = 0;
    playing = true;
    progress = 0;
    before = performance.now();
    timer = setInterval(function () {
      var now = performance.now();
      var elapsed = Math.min(now - before, 10 * frameTime);
      before = now;
      advance(elapsed);
    }, frameTime);
    render();
  }

  document.getElementById("first").addEventListener("click", function () { show(0); });
  document.getElementById("previous").addEventListener("click", function () { show(step - 1); });
  document.getElementById("next").addEventListener("click", function () { show(step + 1); });
  document.getElementById("last").addEventListener("click", function () { show(last); });
  playButton.addEventListener("click", function () {
    if (playing) show(step); else play();
  });
  speedBox.addEventListener("change", function () { speed = Number(speedBox.value); });
  highlightBox.addEventListener("change", render);
  links.forEach(function (link, k) {
    link.addEventListener("click", function (event) {
      event.preventDefault();
      show(k);
    });
  });
  document.addEventListener("keydown", function (event) {
    if (event.altKey || event.ctrlKey || event.metaKey || event.defaultPrevented) return;
    var target = event.target;
    var name = target && target.tagName ? target.tagName.toLowerCase() : "";
    if (name === "select" || name === "textarea" ||
        (name === "input" && target.type !== "checkbox")) return;
    var to = { ArrowRight: step + 1, ArrowLeft: step - 1, Home: 0, End: last }[event.key];
    if (to === undefined) return;
    event.preventDefault();
    show(to);
  });
  /* The printed frames show the steps' own groups: whole, not half played. */
  window.addEventListener("beforeprint", function () { if (playing) show(step); });
  var asked = /^#paso-(\d+)$/.exec(window.location.hash);
  show(asked ? Number(asked[1]) : 0);
}());
)";

// The text arrives in a variable, which the translation tools cannot collect, so the callers mark
// their literals with QT_TRANSLATE_NOOP under the same context, "handout". Without a translation
// the Spanish source text comes back.
QString handoutText(const char* text) {
  return QCoreApplication::translate("handout", text);
}
// Escapes the angle brackets, the ampersand and the double quote, but not the apostrophe, so an
// attribute that takes such a text must stand in double quotes.
QString escapedHtml(const QString& text) {
  return text.toHtmlEscaped();
}

}  // namespace

// Needs at least one entry in texts.steps, as back() is called on it below; MakeHandout gives
// steps 0..N. The drawings, highlights and presentation attributes are SVG markup and go in as
// they are; the other texts are escaped on the way in.
QByteArray HandoutHtml(const HandoutTexts& texts) {
  // Entry 0 is the state before the first step, so this is the number of the last step and not a
  // count: a lesson of 5 steps has 6 entries and last is 5.
  const int last = static_cast<int>(texts.steps.size()) - 1;
  // Shared by the screen's figure and the printed frames, so the same drawing coordinates fit both
  // whatever size each is shown at.
  const QString viewBox =
      QStringLiteral("0 0 %1 %2").arg(lesson::kShownArea.width()).arg(lesson::kShownArea.height());
  // Attributes of the outer group that SvgPiece::finish strips from the pieces. Each svg element
  // that shows the pieces must carry them, or the drawings lose the pen, fill and font settings
  // they inherit.
  const QString presentation = QString::fromUtf8(texts.presentation);
  QString html;
  // Room for about a million characters, so that the many appends below seldom move the text; a
  // longer page still grows past it.
  html.reserve(1 << 20);
  html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n")
              .arg(escapedHtml(texts.language));
  // Nothing may be fetched: not a picture, not a font, not a script.
  html += QStringLiteral(
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
      "style-src 'unsafe-inline'; script-src 'unsafe-inline'; img-src data:\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta name=\"generator\" content=\"Korvela\">\n");
  // Both values go in with one arg call, which does not look for markers inside what it inserts,
  // so a title holding "%2" stays as written. The style is read as Latin-1 and must therefore keep
  // to ASCII.
  html += QStringLiteral("<title>%1</title>\n<style>%2</style>\n</head>\n<body>\n")
              .arg(escapedHtml(texts.title), QString::fromLatin1(kStyle));

  // The screen: the lesson, its data, the figure and its controls, the
  // list of steps, the explanation.
  html += QStringLiteral("<div class=\"screen\">\n<header>\n<h1>%1</h1>\n")
              .arg(escapedHtml(texts.lessonName));
  if (!texts.data.isEmpty())
    html += QStringLiteral("<p class=\"data\">%1</p>\n").arg(escapedHtml(texts.data));
  // The note is the session's broken relation; when there is none, no empty paragraph is left
  // behind.
  if (!texts.note.isEmpty())
    html += QStringLiteral("<p class=\"note\">%1</p>\n").arg(escapedHtml(texts.note));
  html += QStringLiteral("</header>\n<main>\n<section class=\"viewer\" aria-label=\"%1\">\n")
              .arg(escapedHtml(handoutText(QT_TRANSLATE_NOOP("handout", "Paso a paso"))));
  // The border sits on a box around the figure: 553 pixels of drawing and one pixel of border at
  // each side make the 555 that the style gives the stage.
  html += QStringLiteral("<div class=\"stage\">\n<div class=\"frame-box\">\n");
  // The script takes its timing from these data attributes, so the constants are kept in C++
  // alone. It shows a part once floor(progress × ticks) reaches the part's data-at: with 240
  // ticks, half way through a step the parts marked up to 120 are visible. The ticks must be the
  // ones TickOf used to mark the parts.
  html += QStringLiteral(
              "<svg id=\"figure\" role=\"img\" aria-label=\"%1\" "
              "aria-describedby=\"figure-description\" "
              "viewBox=\"%2\" width=\"%3\" height=\"%4\" data-ticks=\"%5\" data-step-ms=\"%6\" "
              "data-frame-ms=\"%7\" %8>\n")
              .arg(escapedHtml(texts.figureName), viewBox)
              .arg(lesson::kShownArea.width())
              .arg(lesson::kShownArea.height())
              .arg(kHandoutTicksPerStep)
              .arg(lesson::Playback::kStepMilliseconds)
              .arg(lesson::Playback::kFrameMilliseconds)
              .arg(presentation);
  // Each step's group, and inside it its drawing, which the printed frames
  // show again.
  for (int k = 0; k <= last; ++k)
    html += QStringLiteral(
                "<g class=\"step\" id=\"step-%1\" data-step=\"%1\"><g id=\"d%1\">\n%2\n</g></g>\n")
                .arg(k)
                .arg(QString::fromUtf8(texts.steps[static_cast<std::size_t>(k)].drawing));
  // Each step's highlight over the steps up to it; shown by the script.
  for (int k = 1; k <= last; ++k)
    html += QStringLiteral(
                "<g class=\"highlight\" id=\"highlight-%1\" data-step=\"%1\" "
                "style=\"display:none\"><g id=\"h%1\">\n%2\n</g></g>\n")
                .arg(k)
                .arg(QString::fromUtf8(texts.steps[static_cast<std::size_t>(k)].highlight));
  html += QStringLiteral("</svg>\n</div>\n");
  // Until the script runs, the step groups are all visible and the highlights hidden, so the page
  // shows the finished construction. The description and caption written here are the last step's
  // to agree with that; the script's first render replaces them.
  const HandoutStep& whole = texts.steps.back();
  // Out of sight but read by screen readers as the figure's description; render() rewrites it with
  // the text of the step named.
  html += QStringLiteral("<p id=\"figure-description\" class=\"sr-only\">%1</p>\n")
              .arg(escapedHtml(whole.description));
  // As a live region it is announced when it changes, which is why render() writes it only when
  // the words differ and not at every frame of a play.
  html += QStringLiteral("<p id=\"caption\" aria-live=\"polite\">%1</p>\n")
              .arg(escapedHtml(whole.caption));
  html += QStringLiteral("<div class=\"controls\" role=\"group\" aria-label=\"%1\">\n")
              .arg(escapedHtml(handoutText(QT_TRANSLATE_NOOP("handout", "Paso a paso"))));
  // The ids are the ones the script attaches its click handlers to. The keys only announce the
  // shortcuts and must match the names its keydown handler knows. A null label marks the play
  // button, which is written differently.
  const struct {
    const char* id;
    const char* label;
    const char* keys;
  } buttons[] = {{"first", QT_TRANSLATE_NOOP("handout", "Primer paso"), "Home"},
                 {"previous", QT_TRANSLATE_NOOP("handout", "Paso anterior"), "ArrowLeft"},
                 {"play", nullptr, nullptr},
                 {"next", QT_TRANSLATE_NOOP("handout", "Paso siguiente"), "ArrowRight"},
                 {"last", QT_TRANSLATE_NOOP("handout", "Último paso"), "End"}};
  for (const auto& button : buttons) {
    if (button.label == nullptr) {
      // Both labels travel with the button, already translated, and render() swaps its text
      // between them as the play starts and stops.
      html += QStringLiteral(
                  "<button type=\"button\" id=\"play\" data-play=\"%1\" "
                  "data-pause=\"%2\">%1</button>\n")
                  .arg(escapedHtml(handoutText(QT_TRANSLATE_NOOP("handout", "Reproducir"))),
                       escapedHtml(handoutText(QT_TRANSLATE_NOOP("handout", "Pausa"))));
      continue;
    }
    html +=
        QStringLiteral("<button type=\"button\" id=\"%1\" aria-keyshortcuts=\"%2\">%3</button>\n")
            .arg(QLatin1String(button.id), QLatin1String(button.keys),
                 escapedHtml(handoutText(button.label)));
  }
  html += QStringLiteral("<label>%1 <select id=\"speed\">")
              .arg(escapedHtml(handoutText(QT_TRANSLATE_NOOP("handout", "Velocidad"))));
  // The speed asked for, or the nearest the play offers.
  double chosen = lesson::Playback::kSpeeds.front();
  // The comparison is strict, so of two speeds equally near the earlier in the list is kept. The
  // result is a value taken from the list, whatever speed was asked for, so the box has an option
  // to select.
  for (const double speed : lesson::Playback::kSpeeds)
    if (std::abs(speed - texts.speed) < std::abs(chosen - texts.speed)) chosen = speed;
  // The labels in texts.speeds are matched to the speeds by position, so they must be in the order
  // of kSpeeds, as MakeHandout builds them.
  for (std::size_t i = 0; i < lesson::Playback::kSpeeds.size(); ++i) {
    const double speed = lesson::Playback::kSpeeds[i];
    // The value is written with a decimal point in any language, since the script reads it with
    // Number(); only the label follows the user's locale, as "0,25×" may. A speed without a label
    // shows its bare number.
    html += QStringLiteral("<option value=\"%1\"%2>%3</option>")
                .arg(speed)
                .arg(std::abs(speed - chosen) < 1e-9 ? QStringLiteral(" selected") : QString())
                .arg(escapedHtml(i < static_cast<std::size_t>(texts.speeds.size())
                                     ? texts.speeds[static_cast<qsizetype>(i)]
                                     : QString::number(speed)));
  }
  html += QStringLiteral("</select></label>\n");
  // Starts checked, so the page opens with the shown step highlighted. The script hides the
  // highlight while a step is being drawn, whatever the box says.
  html += QStringLiteral(
              "<label><input type=\"checkbox\" id=\"highlight\" checked> %1</label>\n</div>\n")
              .arg(escapedHtml(handoutText(QT_TRANSLATE_NOOP("handout", "Resaltar el paso"))));
  // The second closing tag ends the stage, so the list of steps that follows is laid out beside
  // the figure and not under its controls.
  html += QStringLiteral("<p class=\"keys\">%1</p>\n</div>\n")
              .arg(escapedHtml(handoutText(QT_TRANSLATE_NOOP(
                  "handout",
                  "Teclas: → y ← pasan al paso siguiente y al anterior; Inicio y Fin, "
                  "al primero y al último."))));
  html += QStringLiteral(
              "<nav class=\"steps\" aria-labelledby=\"steps-heading\">\n"
              "<h2 id=\"steps-heading\">%1</h2>\n<ol id=\"step-list\">\n")
              .arg(escapedHtml(handoutText(QT_TRANSLATE_NOOP("handout", "Lista de pasos"))));
  // The script pairs the k-th link with the k-th step group by position, so this loop must cover
  // the same steps in the same order, step 0 included.
  for (int k = 0; k <= last; ++k) {
    const HandoutStep& step = texts.steps[static_cast<std::size_t>(k)];
    // The number fills both its places first, then the three texts go in with one call, so a
    // percent sign in a caption is not taken for a marker. The link's target is also an entry
    // point: a page opened with the ending #paso-3 starts at step 3, and a number past the end is
    // held to the last step.
    html += QStringLiteral(
                "<li id=\"paso-%1\"><a href=\"#paso-%1\" data-caption=\"%2\" "
                "data-description=\"%3\">%4</a></li>\n")
                .arg(k)
                .arg(escapedHtml(step.caption), escapedHtml(step.description),
                     escapedHtml(step.listed));
  }
  html += QStringLiteral("</ol>\n</nav>\n</section>\n");
  // Without an explanation the section is left out whole, so no heading stands over nothing.
  if (!texts.explanation.isEmpty()) {
    html += QStringLiteral(
                "<section aria-labelledby=\"explanation-heading\">\n"
                "<h2 id=\"explanation-heading\">%1</h2>\n")
                .arg(escapedHtml(handoutText(QT_TRANSLATE_NOOP("handout", "Explicación"))));
    for (const QString& paragraph : texts.explanation)
      html += QStringLiteral("<p>%1</p>\n").arg(escapedHtml(paragraph));
    html += QStringLiteral("</section>\n");
  }
  html += QStringLiteral("</main>\n</div>\n");

  // The printed sheet: the steps 1..N six to a page, each frame the steps
  // up to it with its highlight, its caption under it.
  const QString sheetName = QCoreApplication::translate("sheets", "Hoja de pasos");
  // Division rounded up: at six a page, 6 steps give 11 / 6 = 1 page and 7 give 12 / 6 = 2. The
  // style lays out a fixed grid of two columns by three rows, so a change of kStepsPerPage needs a
  // change there too.
  const int pages = std::max(1, (last + kStepsPerPage - 1) / kStepsPerPage);
  html += QStringLiteral("<div class=\"sheet\">\n");
  for (int page = 0; page < pages; ++page) {
    // Each section is one sheet of paper, as the style breaks the page after it; the header is
    // therefore written again for every page.
    html += QStringLiteral(
                "<section class=\"sheet-page\">\n<header class=\"sheet-header\">"
                "<span class=\"name\">%1</span><h1>%2</h1>")
                .arg(escapedHtml(sheetName), escapedHtml(texts.lessonName));
    if (!texts.data.isEmpty()) html += QStringLiteral("<p>%1</p>").arg(escapedHtml(texts.data));
    if (!texts.note.isEmpty())
      html += QStringLiteral("<p class=\"note\">%1</p>").arg(escapedHtml(texts.note));
    html += QStringLiteral("</header>\n<div class=\"frames\">\n");
    for (int slot = 0; slot < kStepsPerPage; ++slot) {
      // Step 0 has no frame of its own, hence the 1 added: the first slot of the second page (page
      // 1, slot 0) holds step 7.
      const int k = page * kStepsPerPage + slot + 1;
      // The last page may be part filled; the grid's rows are set by the style, so its frames keep
      // the size they have on a full page.
      if (k > last) break;
      const HandoutStep& step = texts.steps[static_cast<std::size_t>(k)];
      // The presentation attributes are repeated because a drawing brought in by reference
      // inherits from the place where it is used, not from the figure it was written in. The width
      // comes from the style and the height follows from the viewBox.
      html +=
          QStringLiteral(
              "<figure><svg role=\"img\" aria-label=\"%1\" aria-describedby=\"sheet-caption-%2\" "
              "viewBox=\"%3\" %4>")
              .arg(escapedHtml(texts.figureName))
              .arg(k)
              .arg(viewBox, presentation);
      // Steps are painted in order, so later ones cover earlier ones as on the screen. The
      // reference is to the inner group, d0, d1 and so on, because the script hides steps on the
      // outer one, and that hiding does not come along. Parts inside the inner group can be hidden
      // during a play, so the script ends the play before printing.
      for (int j = 0; j <= k; ++j) html += QStringLiteral("<use href=\"#d%1\"/>").arg(j);
      // Comes last so that it is painted over the lines. Frames start at step 1, as the highlight
      // groups do, so the target exists for each k reached here.
      html += QStringLiteral("<use href=\"#h%1\"/></svg>\n").arg(k);
      // The id is the one the frame's aria-describedby names, which ties the caption to its
      // drawing for a screen reader.
      html +=
          QStringLiteral("<figcaption id=\"sheet-caption-%1\"><b>%2</b> %3</figcaption></figure>\n")
              .arg(k)
              .arg(escapedHtml(step.sheetNumber), escapedHtml(step.sheetCaption));
    }
    // The translated patterns are filled and then escaped before they enter the footer, so their
    // own %1 and %2 are settled before the outer markers are replaced.
    html +=
        QStringLiteral(
            "</div>\n<footer class=\"sheet-footer\"><span>%1</span><span>%2</span></footer>\n"
            "</section>\n")
            .arg(escapedHtml(QCoreApplication::translate("sheets", "Korvela · %1").arg(sheetName)),
                 escapedHtml(QCoreApplication::translate("sheets", "página %1 de %2")
                                 .arg(page + 1)
                                 .arg(pages)));
  }
  // Placed at the end of the body because the script looks up its elements as soon as it runs. Its
  // text goes in unescaped, as a script element's content is not decoded, so kScript must never
  // contain a closing script tag, and it must keep to ASCII for the Latin-1 reading.
  html += QStringLiteral("</div>\n<script>%1</script>\n</body>\n</html>\n")
              .arg(QString::fromLatin1(kScript));
  // The encoding must stay the one declared by the charset at the head of the page.
  return html.toUtf8();
}

}  // namespace app
