"""The game's sounds, synthesised: short effects and the looping music.

Each file is 16-bit mono WAV at 22050 Hz. The sound table names them .ogg;
SDL2_mixer tells the format by the file's first bytes, not by its name.
A fixed noise seed per sound keeps every build byte-identical.
"""
import math
import random
import struct
import wave

RATE = 22050


def _env(i, n, attack=0.005, release=0.6):
    """A percussive envelope: a short rise, then an exponential fall."""
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    return a * math.exp(-t / max(release * n / RATE, 1e-4) * 3.0)


class Voice:
    def __init__(self, seconds, seed):
        self.n = int(seconds * RATE)
        self.buf = [0.0] * self.n
        self.rng = random.Random(seed)

    def tone(self, f0, f1=None, amp=0.5, start=0.0, length=None, wave_kind="sine", attack=0.005, release=0.6,
             vibrato=0.0):
        f1 = f0 if f1 is None else f1
        s0 = int(start * RATE)
        n = int((length if length is not None else self.n / RATE - start) * RATE)
        phase = 0.0
        for i in range(n):
            k = s0 + i
            if k >= self.n:
                break
            f = f0 + (f1 - f0) * i / max(n, 1)
            if vibrato:
                f *= 1 + 0.02 * math.sin(2 * math.pi * vibrato * i / RATE)
            phase += 2 * math.pi * f / RATE
            if wave_kind == "sine":
                v = math.sin(phase)
            elif wave_kind == "square":
                v = 1.0 if math.sin(phase) >= 0 else -1.0
            elif wave_kind == "saw":
                v = (phase / math.pi) % 2.0 - 1.0
            else:  # triangle
                v = 2 * abs((phase / math.pi) % 2.0 - 1.0) - 1.0
            self.buf[k] += amp * v * _env(i, n, attack, release)

    def noise(self, amp=0.5, start=0.0, length=0.2, release=0.5, smooth=0.0, attack=0.002):
        """White noise; `smooth` (0..1) low-passes it into a rumble."""
        s0 = int(start * RATE)
        n = int(length * RATE)
        last = 0.0
        for i in range(n):
            k = s0 + i
            if k >= self.n:
                break
            v = self.rng.uniform(-1, 1)
            last = last * smooth + v * (1 - smooth)
            self.buf[k] += amp * last * _env(i, n, attack, release) * (1 + smooth * 2)

    def samples(self, fade_edges=True):
        peak = max(1e-6, max(abs(v) for v in self.buf))
        gain = min(1.0, 0.85 / peak)
        out = []
        edge = int(0.004 * RATE)
        for i, v in enumerate(self.buf):
            g = gain
            if fade_edges and i > self.n - edge:
                g *= (self.n - i) / edge
            out.append(max(-32767, min(32767, int(round(v * g * 32767)))))
        return out


def _click(v):
    v.tone(1400, 700, 0.5, length=0.06, wave_kind="square", release=0.3)
    v.noise(0.2, length=0.03, release=0.3)


def _gong(v):
    for f, a in ((110, 0.5), (220.7, 0.3), (331.4, 0.2), (446, 0.12)):
        v.tone(f, f * 0.99, a, release=0.9, attack=0.01)
    v.noise(0.15, length=0.12, smooth=0.6)


def _summon(v):
    v.tone(90, 45, 0.5, wave_kind="saw", release=0.9, attack=0.05)
    v.tone(180, 600, 0.25, wave_kind="triangle", release=0.8, attack=0.1, vibrato=7)
    v.noise(0.2, length=0.6, smooth=0.9, release=0.8)


def _game_over(v):
    for i, f in enumerate((220, 207.7, 196, 146.8)):
        v.tone(f, f * 0.98, 0.35, start=i * 0.32, length=0.6 if i < 3 else 1.4, wave_kind="saw", attack=0.02,
               release=0.8)
        v.tone(f / 2, None, 0.25, start=i * 0.32, length=0.6 if i < 3 else 1.4, attack=0.02, release=0.8)


def _healing(v):
    for i, f in enumerate((523, 659, 784, 1046)):
        v.tone(f, None, 0.3, start=i * 0.08, length=0.5, wave_kind="triangle", release=0.7)


def _repair(v):
    for i in range(3):
        v.tone(900, 600, 0.4, start=i * 0.12, length=0.08, wave_kind="square", release=0.3)
        v.noise(0.3, start=i * 0.12, length=0.05, release=0.3)


def _fire(v):
    v.noise(0.6, length=0.7, smooth=0.85, release=0.7, attack=0.05)
    v.tone(70, 40, 0.3, wave_kind="saw", release=0.6)


def _ice(v):
    for i, f in enumerate((2093, 2637, 3136, 2349)):
        v.tone(f, f * 1.01, 0.2, start=i * 0.05, length=0.4, release=0.5)
    v.noise(0.15, length=0.3, release=0.4)


def _lightning(v):
    v.noise(0.8, length=0.12, release=0.3)
    v.noise(0.6, start=0.08, length=0.7, smooth=0.93, release=0.8)


def _earth(v):
    v.noise(0.8, length=0.8, smooth=0.97, release=0.8)
    v.tone(55, 35, 0.5, release=0.7)


def _recycle(v):
    v.tone(600, 150, 0.4, length=0.35, wave_kind="triangle", release=0.6)
    v.noise(0.25, start=0.05, length=0.3, smooth=0.5, release=0.5)


def _slash(v):
    v.noise(0.7, length=0.25, smooth=0.3, release=0.4, attack=0.03)
    v.tone(1800, 500, 0.2, length=0.25, release=0.4)


def _metal(v):
    for f in (330, 467, 612, 891):
        v.tone(f, f * 0.97, 0.2, length=0.5, wave_kind="square", release=0.35)
    v.noise(0.5, length=0.15, release=0.4)


def _fist(v):
    v.tone(120, 50, 0.8, length=0.15, release=0.4)
    v.noise(0.4, length=0.06, smooth=0.7, release=0.3)


def _knife(v):
    v.noise(0.6, length=0.14, smooth=0.1, release=0.5, attack=0.04)


def _stick(v):
    v.tone(300, 180, 0.6, length=0.1, wave_kind="triangle", release=0.3)
    v.noise(0.5, length=0.05, smooth=0.4, release=0.3)


def _machete(v):
    v.noise(0.6, length=0.2, smooth=0.2, release=0.5, attack=0.05)
    v.tone(2400, 1800, 0.15, start=0.05, length=0.15, release=0.5)


def _bow(v):
    v.tone(180, 160, 0.6, length=0.25, wave_kind="triangle", release=0.5, vibrato=30)
    v.noise(0.2, start=0.02, length=0.15, release=0.5)


def _pistol(v):
    v.noise(1.0, length=0.3, smooth=0.5, release=0.35, attack=0.001)
    v.tone(90, 40, 0.5, length=0.2, release=0.4)


def _revive(v):
    v.tone(220, 880, 0.35, wave_kind="triangle", attack=0.3, release=0.9, vibrato=6)
    v.tone(330, 1320, 0.2, start=0.1, attack=0.3, release=0.9, vibrato=6)
    v.noise(0.1, length=1.2, smooth=0.8, attack=0.4, release=0.9)


def _flash(v):
    v.noise(0.7, length=0.3, release=0.4, attack=0.001)
    v.tone(2600, 3400, 0.25, length=0.4, release=0.5)


def _rotor(v):
    # Blade beats at 12 a second, whole beats to the loop, so it loops clean.
    beats = int(v.n / RATE * 12)
    for i in range(beats):
        v.noise(0.6, start=i / 12, length=0.07, smooth=0.9, release=0.5, attack=0.005)
    v.tone(95, None, 0.15, wave_kind="saw", attack=0.0, release=50)


def _explosion(v):
    v.noise(1.0, length=1.3, smooth=0.96, release=0.75, attack=0.002)
    v.noise(0.5, length=0.25, release=0.4)
    v.tone(60, 28, 0.6, length=1.0, release=0.6)


# The player's spells: the lord's fire, a crackling shock, a freezing chime.
def _wrath(v):
    v.tone(160, 45, 0.5, wave_kind="saw", release=0.6, attack=0.01)
    v.tone(330, 80, 0.2, length=0.35, wave_kind="square", release=0.5)
    v.noise(0.6, length=0.6, smooth=0.8, release=0.6, attack=0.01)


def _shock(v):
    for i in range(5):
        v.noise(0.55, start=i * 0.07, length=0.05, release=0.3, attack=0.001)
    v.tone(220, 170, 0.3, wave_kind="square", release=0.7, vibrato=40)


def _paralyze(v):
    for i, f in enumerate((1568, 1319, 1175, 988)):
        v.tone(f, f * 0.995, 0.22, start=i * 0.07, length=0.6, wave_kind="triangle", release=0.8, vibrato=5)
    v.tone(98, None, 0.2, attack=0.05, release=0.9)


def _music(root, scale, pattern, seconds, seed):
    """A loop: a droning bass and a slow minor tune; the last note ends at the
    loop's end, so the seam is silent-free but click-free."""
    def make(v):
        step = seconds / len(pattern)
        for i, deg in enumerate(pattern):
            f = root * 2 ** (scale[deg % len(scale)] / 12) * (2 if deg >= len(scale) else 1)
            v.tone(f, None, 0.22, start=i * step, length=step, wave_kind="triangle", attack=0.03, release=0.9)
        for i in range(0, len(pattern), 4):
            v.tone(root / 2, None, 0.3, start=i * step, length=step * 4, wave_kind="saw", attack=0.2, release=1.5)
    return make, seconds, seed


_MINOR = (0, 2, 3, 5, 7, 8, 11)

# key -> (maker, seconds, seed)
SOUNDS = {
    "sfx2": (_gong, 1.4, 2),
    "sfx3": (_click, 0.08, 3),
    "sfx8": (_summon, 1.0, 8),
    "sfx31": (_game_over, 2.4, 31),
    "sfx32": (_healing, 0.7, 32),
    "sfx36": (_repair, 0.45, 36),
    "sfx39": (_fire, 0.8, 39),
    "sfx40": (_ice, 0.6, 40),
    "sfx41": (_lightning, 0.8, 41),
    "sfx42": (_earth, 0.9, 42),
    "sfx49": (_recycle, 0.45, 49),
    "sfx62": (_revive, 1.3, 62),
    "sfx63": (_flash, 0.5, 63),
    "sfx64": (_rotor, 2.0, 64),
    "sfx65": (_explosion, 1.4, 65),
    "sfx66": (_slash, 0.35, 66),
    "trap_sfx6": (_metal, 0.5, 106),
    "trap_sfx9": (_fire, 0.8, 109),
    "attack_fist": (_fist, 0.16, 201),
    "attack_knife": (_knife, 0.15, 202),
    "attack_stick": (_stick, 0.12, 203),
    "attack_machete": (_machete, 0.22, 204),
    "attack_bow": (_bow, 0.28, 205),
    "attack_pistol": (_pistol, 0.32, 206),
    "spell_wrath": (_wrath, 0.7, 301),
    "spell_shock": (_shock, 0.6, 302),
    "spell_paralyze": (_paralyze, 0.9, 303),
    # Not in the sound table: the window plays it under the whole game.
    "music": _music(73.4, _MINOR, (0, 2, 3, 0, 4, 3, 6, 5, 4, 2, 3, 1, 0, 6, 4, 0), 9.6, 300),
}


def write(key, path):
    make, seconds, seed = SOUNDS[key]
    v = Voice(seconds, seed)
    make(v)
    data = v.samples()
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(data), *data))
