#!/usr/bin/python3
"""The lesson's web page in a real browser: Debian's Chromium, headless,
driven through chromedriver by Selenium, opens the page `korvela --handout`
writes, from file://, and goes through it as a student would.

  handout_browser_test.py KORVELA

Exits 77 (skipped) where Chromium, chromedriver or Selenium is missing."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_pixels import read_png  # noqa: E402

CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"
DRIVER = shutil.which("chromedriver") or "/usr/bin/chromedriver"
try:
    import selenium  # noqa: F401
except ImportError:
    # Debian's Selenium is for Debian's Python; another python3 may come
    # first on the PATH.
    if os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") and \
            os.access("/usr/bin/python3", os.X_OK):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
except ImportError:
    print("skipped: python3-selenium is not installed")
    sys.exit(77)
if not (os.access(CHROMIUM, os.X_OK) and os.access(DRIVER, os.X_OK)):
    print("skipped: chromium or chromium-driver is not installed")
    sys.exit(77)

# The ellipse by its tangents: axes, foci, a family of tangents drawn
# tangent by tangent, labels.
LESSON = "10"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def start_browser():
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-dev-shm-usage", "--window-size=1280,1100",
                     "--force-device-scale-factor=1", "--hide-scrollbars",
                     "--no-first-run", "--disable-extensions",
                     "--disable-background-networking", "--disable-sync",
                     "--disable-component-update", "--disable-default-apps"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    return webdriver.Chrome(service=Service(DRIVER), options=options)


def visible_steps(driver):
    return driver.execute_script(
        "return Array.prototype.filter.call(document.querySelectorAll('#figure g.step'),"
        " function (g) { return getComputedStyle(g).display !== 'none'; })"
        ".map(function (g) { return Number(g.getAttribute('data-step')); });")


def visible_highlights(driver):
    return driver.execute_script(
        "return Array.prototype.filter.call(document.querySelectorAll('#figure g.highlight'),"
        " function (g) { return getComputedStyle(g).display !== 'none'; })"
        ".map(function (g) { return Number(g.getAttribute('data-step')); });")


def caption(driver):
    return driver.find_element(By.ID, "caption").text


def listed_caption(driver, step):
    return driver.find_element(By.CSS_SELECTOR, "#paso-%d a" % step).get_attribute("data-caption")


def press(driver, *keys):
    chain = ActionChains(driver)
    for key in keys:
        chain.send_keys(key)
    chain.perform()


def differing(rows_a, rows_b, tolerance=48):
    """How many pixels differ by more than `tolerance` in a channel."""
    count = 0
    for row_a, row_b in zip(rows_a, rows_b):
        for a, b in zip(row_a, row_b):
            if max(abs(a[0] - b[0]), abs(a[1] - b[1]), abs(a[2] - b[2])) > tolerance:
                count += 1
    return count


def main():
    korvela = os.path.abspath(sys.argv[1])
    scratch = tempfile.mkdtemp(prefix="korvela-handout-")
    environment = dict(os.environ, LANGUAGE="es", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
    page = os.path.join(scratch, "pagina.html")
    subprocess.run([korvela, "--handout", page, "--lesson", LESSON], check=True, env=environment)
    for step in (2, 3):
        subprocess.run([korvela, "--export", os.path.join(scratch, "paso-%d.svg" % step),
                        "--lesson", LESSON, "--step", str(step)], check=True, env=environment)
    with open(os.path.join(scratch, "referencia.html"), "w", encoding="utf-8") as reference:
        reference.write("<!DOCTYPE html><html><body style=\"margin:0\">"
                        "<img id=\"p2\" src=\"paso-2.svg\" width=\"553\" height=\"449\" style=\"display:block\">"
                        "<img id=\"p3\" src=\"paso-3.svg\" width=\"553\" height=\"449\" style=\"display:block\">"
                        "</body></html>")
    url = "file://" + page
    driver = start_browser()
    try:
        began = time.monotonic()
        driver.get(url)

        # Nothing leaves the file: no request but the page's own, no
        # resource loaded, no cookie, and the console says nothing wrong.
        requests = [json.loads(entry["message"])["message"] for entry in driver.get_log("performance")]
        asked = [m["params"]["request"]["url"] for m in requests
                 if m.get("method") == "Network.requestWillBeSent"]
        check(asked == [url], "the page asks only for itself: %s" % asked)
        check(driver.execute_script("return performance.getEntriesByType('resource').length") == 0,
              "no resource is loaded")
        check(driver.execute_script("return document.cookie") == "" and not driver.get_cookies(),
              "no cookie")
        check(driver.execute_script("return document.documentElement.lang") == "es", "lang es")
        figure = driver.find_element(By.ID, "figure")
        check(figure.get_attribute("role") == "img" and figure.get_attribute("aria-label"),
              "the figure is a named picture")

        # It opens at the cleared area.
        steps = len(driver.find_elements(By.CSS_SELECTOR, "#figure g.step")) - 1
        check(steps >= 4, "the lesson has steps: %d" % steps)
        check(visible_steps(driver) == [0], "opens at step 0: %s" % visible_steps(driver))

        # → three times: step 3, its caption, exactly the groups 0..3 and
        # step 3's highlight.
        press(driver, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
        check(visible_steps(driver) == [0, 1, 2, 3], "→ ×3 shows 0..3: %s" % visible_steps(driver))
        check(caption(driver) == listed_caption(driver, 3) and caption(driver).startswith("Paso 3 de "),
              "→ ×3 names step 3: %r" % caption(driver))
        check(visible_highlights(driver) == [3], "step 3 stands out: %s" % visible_highlights(driver))
        check(driver.find_element(By.ID, "caption").get_attribute("aria-live") == "polite",
              "the caption is a live region")
        press(driver, Keys.ARROW_LEFT)
        check(visible_steps(driver) == [0, 1, 2], "← back to step 2: %s" % visible_steps(driver))
        press(driver, Keys.END)
        check(visible_steps(driver) == list(range(steps + 1)), "End shows every step")
        check(caption(driver) == listed_caption(driver, steps), "End names the last step")
        press(driver, Keys.HOME)
        check(visible_steps(driver) == [0], "Home goes back to step 0")

        # Keyboard only: Tab reaches every control and the list of steps,
        # Enter on a button or a link does what the pointer does, Space
        # turns the highlight off.
        reached = []
        for _ in range(8 + steps + 1):
            press(driver, Keys.TAB)
            reached.append(driver.execute_script(
                "var e = document.activeElement; return e.id || e.getAttribute('href') || e.tagName;"))
        for control in ("first", "previous", "play", "next", "last", "speed", "highlight",
                        "#paso-0", "#paso-%d" % steps):
            check(control in reached, "Tab reaches %s: %s" % (control, reached))
        driver.find_element(By.ID, "next").send_keys(Keys.ENTER)
        driver.find_element(By.ID, "next").send_keys(Keys.ENTER)
        driver.find_element(By.ID, "next").send_keys(Keys.ENTER)
        check(visible_steps(driver) == [0, 1, 2, 3], "Enter on Paso siguiente ×3: %s"
              % visible_steps(driver))
        driver.find_element(By.CSS_SELECTOR, "#paso-%d a" % steps).send_keys(Keys.ENTER)
        check(visible_steps(driver) == list(range(steps + 1)), "Enter on the last step's link")
        driver.find_element(By.CSS_SELECTOR, "#paso-3 a").send_keys(Keys.ENTER)
        check(visible_steps(driver) == [0, 1, 2, 3], "Enter on step 3's link")
        driver.find_element(By.ID, "highlight").send_keys(Keys.SPACE)
        check(visible_highlights(driver) == [], "Resaltar el paso off: no layer")

        # The page's step 3 is the SVG export of step 3 as the same browser
        # draws it, within anti-aliasing (and not the export of step 2).
        shot = read_png(figure.screenshot_as_png)
        driver.get("file://" + os.path.join(scratch, "referencia.html"))
        time.sleep(0.3)
        step3 = read_png(driver.find_element(By.ID, "p3").screenshot_as_png)
        step2 = read_png(driver.find_element(By.ID, "p2").screenshot_as_png)
        check(len(shot) == len(step3) == 449 and len(shot[0]) == len(step3[0]) == 553,
              "both pictures are the area's size: %dx%d, %dx%d"
              % (len(shot[0]), len(shot), len(step3[0]), len(step3)))
        area = 553 * 449
        off = differing(shot, step3)
        print("step 3 against its export: %d pixels differ; against step 2's: %d"
              % (off, differing(shot, step2)))
        check(off <= area // 500, "step 3 as exported: %d pixels differ" % off)
        check(differing(shot, step2) > 10 * max(off, 20), "step 3 is not step 2's export")

        # Play at 4×: a step drawn a part at a time, up to the last step.
        driver.get(url)
        press(driver, Keys.END)
        speed = driver.find_element(By.ID, "speed")
        speed.send_keys(Keys.END)
        check(speed.get_attribute("value") == "4", "the speed box takes 4×: %s"
              % speed.get_attribute("value"))
        driver.find_element(By.ID, "play").send_keys(Keys.ENTER)
        check(visible_steps(driver)[-1] < steps - 1, "play starts again from the cleared area")
        partial = False
        deadline = time.monotonic() + steps * 1.5 / 4 + 5
        while time.monotonic() < deadline:
            state = driver.execute_script(
                "var hidden = Array.prototype.some.call(document.querySelectorAll('#figure g.step'),"
                " function (g) { return getComputedStyle(g).display !== 'none' &&"
                " Array.prototype.some.call(g.querySelectorAll('[data-at]'),"
                " function (e) { return e.style.display === 'none'; }); });"
                "return [hidden, document.getElementById('play').textContent];")
            partial = partial or state[0]
            if state[1] == driver.find_element(By.ID, "play").get_attribute("data-play") and \
                    visible_steps(driver) == list(range(steps + 1)):
                break
            time.sleep(0.05)
        check(visible_steps(driver) == list(range(steps + 1)), "play reaches the last step")
        check(caption(driver) == listed_caption(driver, steps), "play ends naming the last step")
        check(partial, "play draws a step a part at a time")

        # The console said nothing wrong all along.
        errors = [entry for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
        check(not errors, "no console error: %s" % errors)
        print("browser test took %.1f s" % (time.monotonic() - began))
    finally:
        driver.quit()
        shutil.rmtree(scratch, ignore_errors=True)
    if failures:
        print("%d failed" % len(failures))
        return 1
    print("all passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
