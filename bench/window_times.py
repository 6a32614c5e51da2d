#!/usr/bin/python3
"""Launches a program on the current X display and times its main window as a user meets it.

    window_times.py [--log FILE] [--timeout S] [--save-paint FILE.ppm] TITLE -- PROGRAM [ARGS...]

Prints one line: "pid mapped_ms painted_ms clicked_ms", each counted from the launch (the wall
clock just before the process is created), and leaves the program running:

- mapped: a top-level window whose title begins with TITLE is viewable;
- painted: the window's pixels are on the screen, read back from the X server: at least
  PAINTED_SHARE of the pixels on a grid of lines across the window differ from what the screen
  showed there before the program started. A toolkit that has drawn into its own memory but not
  yet handed the frame to the server does not count;
- clicked: once painted, one click (XTEST) on the first item of the window's menu bar, near its
  top-left corner, opens a menu: a new viewable window just below the menu bar. The click goes
  in as soon as the frame is seen; the figure is when the program has taken and answered it.
  The menu is closed again with Escape.

A figure that does not come within the time-out is printed as "-" (exit status 1). The program's
standard output and error go to --log (default /dev/null). Needs python3-xlib; run under
xvfb-run (the screen's pixels are read once before the launch).
"""
import argparse
import subprocess
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

PAINTED_SHARE = 0.75   # of the sampled pixels; a window's own dark parts stay below a quarter
LINES = 12             # sampled lines across the window
POLL_S = 0.01
MENU_POINT = (15, 11)  # inside the first menu bar item, from the window's top-left corner


def now_ms(launch_ns):
    return (time.time_ns() - launch_ns) // 1_000_000


def title_of(d, window):
    for name, kind in (("_NET_WM_NAME", "UTF8_STRING"), ("WM_NAME", None)):
        try:
            prop = window.get_full_property(d.intern_atom(name),
                                            d.intern_atom(kind) if kind else X.AnyPropertyType)
        except Exception:
            return ""
        if prop and prop.value:
            value = prop.value
            return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
    return ""


def viewable_children(d, root):
    result = []
    try:
        children = root.query_tree().children
    except Exception:
        return result
    for child in children:
        try:
            if child.get_attributes().map_state == X.IsViewable:
                result.append(child)
        except Exception:
            pass  # gone meanwhile
    return result


def rect_of(d, root, window):
    geometry = window.get_geometry()
    origin = root.translate_coords(window, 0, 0)
    return origin.x, origin.y, geometry.width, geometry.height


def line_pixels(root, x, y, width):
    return root.get_image(x, y, width, 1, X.ZPixmap, 0xFFFFFFFF).data


def sample_lines(rect, screen):
    x, y, w, h = rect
    x0, y0 = max(0, x), max(0, y)
    x1, y1 = min(screen[0], x + w), min(screen[1], y + h)
    if x1 <= x0 or y1 <= y0:
        return []
    return [(x0, y0 + (y1 - y0) * (i + 1) // (LINES + 1), x1 - x0) for i in range(LINES)]


def painted_share(root, baseline, stride, lines, bytes_per_pixel):
    # The blue byte of every other pixel: cheap enough to poll often beside the program, and a
    # window's greys and whites differ from the empty screen in every channel.
    differing = total = 0
    step = 2 * bytes_per_pixel
    for x, y, width in lines:
        now = line_pixels(root, x, y, width)[0:width * bytes_per_pixel:step]
        start = y * stride + x * bytes_per_pixel
        before = baseline[start:start + width * bytes_per_pixel:step]
        total += len(now)
        differing += sum(1 for a, b in zip(now, before) if a != b)
    return differing / total if total else 0.0


def save_ppm(path, root, rect, bytes_per_pixel):
    x, y, w, h = rect
    data = root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data
    with open(path, "wb") as out:
        out.write(b"P6 %d %d 255\n" % (w, h))
        for i in range(0, w * h * bytes_per_pixel, bytes_per_pixel):
            out.write(bytes((data[i + 2], data[i + 1], data[i])))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--log", default="/dev/null")
    parser.add_argument("--timeout", type=float, default=120)
    parser.add_argument("--save-paint")
    parser.add_argument("title")
    parser.add_argument("program", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    program = args.program[1:] if args.program[:1] == ["--"] else args.program

    d = display.Display()
    screen = d.screen()
    root = screen.root
    size = (screen.width_in_pixels, screen.height_in_pixels)
    bytes_per_pixel = 4
    # What the screen shows before the program starts.
    baseline = root.get_image(0, 0, size[0], size[1], X.ZPixmap, 0xFFFFFFFF).data
    stride = size[0] * bytes_per_pixel

    log = open(args.log, "ab")
    launch_ns = time.time_ns()
    child = subprocess.Popen(program, stdout=log, stderr=log, stdin=subprocess.DEVNULL)
    deadline = time.monotonic() + args.timeout
    figures = {"mapped": "-", "painted": "-", "clicked": "-"}

    def alive():
        return child.poll() is None and time.monotonic() < deadline

    window = None
    while alive() and window is None:
        for candidate in viewable_children(d, root):
            if title_of(d, candidate).startswith(args.title):
                window = candidate
                figures["mapped"] = now_ms(launch_ns)
                break
        else:
            time.sleep(POLL_S)

    if window is not None:
        while alive():
            rect = rect_of(d, root, window)
            lines = sample_lines(rect, size)
            if lines and painted_share(root, baseline, stride, lines, bytes_per_pixel) >= PAINTED_SHARE:
                figures["painted"] = now_ms(launch_ns)
                break
            time.sleep(POLL_S)

    if figures["painted"] != "-":
        if args.save_paint:
            save_ppm(args.save_paint, root, rect, bytes_per_pixel)
        before = {w.id for w in viewable_children(d, root)}
        x, y, w, h = rect
        px, py = x + MENU_POINT[0], y + MENU_POINT[1]
        xtest.fake_input(d, X.MotionNotify, x=px, y=py)
        xtest.fake_input(d, X.ButtonPress, 1)
        xtest.fake_input(d, X.ButtonRelease, 1)
        d.sync()
        while alive():
            opened = None
            for candidate in viewable_children(d, root):
                if candidate.id in before:
                    continue
                cx, cy, cw, ch = rect_of(d, root, candidate)
                # A drop-down menu starts under the menu bar, at the item's left edge.
                if y < cy <= y + 60 and x - 10 <= cx <= px:
                    opened = candidate
                    break
            if opened is not None:
                figures["clicked"] = now_ms(launch_ns)
                escape = d.keysym_to_keycode(XK.string_to_keysym("Escape"))
                xtest.fake_input(d, X.KeyPress, escape)
                xtest.fake_input(d, X.KeyRelease, escape)
                d.sync()
                break
            time.sleep(POLL_S)

    print(child.pid, figures["mapped"], figures["painted"], figures["clicked"])
    sys.stdout.flush()
    return 0 if figures["clicked"] != "-" else 1


if __name__ == "__main__":
    sys.exit(main())
