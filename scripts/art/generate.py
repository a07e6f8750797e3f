#!/usr/bin/env python3
"""Draws the game's art and synthesises its sounds into assets/graphics/ and
assets/sounds/ (both generated, not kept in git).

    scripts/art/generate.py [--force]

Quick when nothing changed: a stamp keyed on this generator's own files (and
the kill table it reads) is kept beside the outputs; while it matches and
every output is there, nothing is drawn. The same inputs always give the same
bytes. Several builds may run it at once; a lock makes them take turns.
"""
import fcntl
import hashlib
import os
import sys

sys.dont_write_bytecode = True  # nothing but the outputs is written into the tree
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
KILL_TABLE = os.path.join(ROOT, "combat", "kill_sheet_table.cpp")
STAMP = os.path.join(ROOT, "assets", "graphics", ".stamp")


def key():
    h = hashlib.sha256()
    for name in sorted(os.listdir(HERE)):
        if name.endswith(".py"):
            with open(os.path.join(HERE, name), "rb") as f:
                h.update(name.encode() + b"\0" + f.read())
    with open(KILL_TABLE, "rb") as f:
        h.update(f.read())
    return h.hexdigest()


def up_to_date(k):
    try:
        with open(STAMP) as f:
            lines = f.read().split("\n")
    except OSError:
        return False
    return lines[0] == k and all(os.path.isfile(os.path.join(ROOT, p)) for p in lines[1:] if p)


def _draw(job):
    path, = job
    import catalog
    with open(KILL_TABLE) as f:
        make = catalog.images(f.read())[path]
    _save(make(), path)
    return path


def _save(img, path):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    tmp = full + ".tmp"
    if path.endswith(".jpg"):
        # JPEG keeps no transparency: what is clear shows the menus' dark
        from PIL import Image
        back = Image.new("RGBA", img.size, (26, 18, 30, 255))
        back.alpha_composite(img)
        back.convert("RGB").save(tmp, "JPEG", quality=90)
    else:
        img.save(tmp, "PNG", compress_level=6)
    os.replace(tmp, full)


def main():
    sys.path.insert(0, HERE)
    force = "--force" in sys.argv
    k = key()
    if not force and up_to_date(k):
        return 0
    os.makedirs(os.path.dirname(STAMP), exist_ok=True)
    with open(os.path.join(os.path.dirname(STAMP), ".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not force and up_to_date(k):
            return 0
        try:
            import PIL  # noqa: F401
        except ImportError:
            print("art: Pillow is missing (Debian: python3-pil); run scripts/setup", file=sys.stderr)
            return 1
        import catalog
        import sounds
        with open(KILL_TABLE) as f:
            paths = sorted(catalog.images(f.read()))
        # Drawn in a few processes; each image is drawn alone, so the bytes do
        # not depend on the order.
        from multiprocessing import Pool
        with Pool(min(4, os.cpu_count() or 1)) as pool:
            for _ in pool.imap_unordered(_draw, [(p,) for p in paths], chunksize=4):
                pass
        outputs = list(paths)
        for name in sorted(sounds.SOUNDS):
            rel = "assets/sounds/%s.ogg" % name
            full = os.path.join(ROOT, rel)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            sounds.write(name, full + ".tmp")
            os.replace(full + ".tmp", full)
            outputs.append(rel)
        with open(STAMP + ".tmp", "w") as f:
            f.write(k + "\n" + "\n".join(outputs) + "\n")
        os.replace(STAMP + ".tmp", STAMP)
        print("art: drew %d images and %d sounds" % (len(paths), len(sounds.SOUNDS)), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
