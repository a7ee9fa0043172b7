#!/usr/bin/env python3
"""Writes content/audio/music.ogg, the game's music loop. Needs oggenc (Debian: vorbis-tools).

Sixteen bars in C major: a marimba tune, answered by a bell in its second half, over off-beat chords, a bouncing bass
and a small drum kit. Notes that ring past the end wrap round to the start, so the loop has no seam.
"""

import array
import math
import pathlib
import random
import subprocess

RATE = 44100
BEATS_PER_MINUTE = 120
SWING = 0.56  # the share of a beat that its first eighth takes
OUTPUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "audio" / "music.ogg"

# A bar is its chord and eight eighths of the tune; "." rests.
BARS = [
    ("C", "E5 .  G5 E5 .  C5 D5 E5"),
    ("Am", "A5 .  G5 E5 .  .  C5 . "),
    ("F", "A4 C5 F5 .  E5 .  C5 A4"),
    ("G", "D5 .  .  B4 G4 .  .  . "),
    ("C", "E5 .  G5 E5 .  C5 D5 E5"),
    ("Am", "A5 .  C6 A5 .  G5 E5 . "),
    ("G", "D5 E5 D5 B4 .  G4 A4 B4"),
    ("C", "C5 .  .  G4 C5 .  .  . "),
    ("F", "A5 .  A5 .  G5 F5 .  C5"),
    ("G", "G5 .  G5 .  F5 D5 .  B4"),
    ("Em", "E5 .  G5 B5 .  G5 E5 G5"),
    ("Am", "A5 .  .  E5 C5 .  .  . "),
    ("Dm", "D5 F5 A5 .  F5 .  D5 F5"),
    ("C", "E5 G5 C6 .  G5 .  E5 . "),
    ("F", "F5 .  E5 F5 A5 .  F5 . "),
    ("G", "G5 .  D5 .  B4 .  C5 D5"),
]

# A chord is the bass's two notes, then the three that are strummed.
CHORDS = {
    "C": "C3 G2 G3 C4 E4",
    "Dm": "D3 A2 A3 D4 F4",
    "Em": "E3 B2 G3 B3 E4",
    "F": "F2 C3 A3 C4 F4",
    "G": "G2 D3 G3 B3 D4",
    "Am": "A2 E3 A3 C4 E4",
}

# An instrument is its partials: (multiple of the pitch, level, decay per second).
MARIMBA = [(1, 1.0, 5.5), (2, 0.12, 9), (4, 0.22, 22), (10, 0.03, 60)]
BELL = [(2, 1.0, 4), (4, 0.15, 8), (6, 0.04, 14)]
STRUM = [(1, 1.0, 9), (2, 0.5, 12), (3, 0.25, 16), (4, 0.1, 22)]
BASS = [(1, 1.0, 4.5), (2, 0.45, 7), (3, 0.18, 11)]  # the overtones carry it on a phone's speaker


def hertz(note):
    semitones_from_a4 = "C.D.EF.G.A.B".index(note[0]) - 9 + 12 * (int(note[1]) - 4)
    return 440 * 2 ** (semitones_from_a4 / 12)


def render(seconds, wave):
    """Samples wave(t), with ends just soft enough not to click."""
    times = (i / RATE for i in range(int(seconds * RATE)))
    return [wave(t) * min(1, t / 0.004, (seconds - t) / 0.03) for t in times]


def tone(instrument, note, seconds):
    speed = math.tau * hertz(note)
    return render(seconds, lambda t: sum(
        level * math.exp(-decay * t) * math.sin(speed * multiple * t) for multiple, level, decay in instrument))


def kick():
    return render(0.2, lambda t: math.exp(-20 * t) * math.sin(math.tau * (52 * t + 2.2 * (1 - math.exp(-40 * t)))))


def woodblock():
    return render(0.09, lambda t: math.exp(-65 * t) * (math.sin(math.tau * 1047 * t) + math.sin(math.tau * 1568 * t)))


def shaker(noise):
    hiss = render(0.08, lambda t: math.exp(-55 * t) * noise.uniform(-1, 1))
    return [after - before for before, after in zip(hiss, hiss[2:])]


class Track:
    def __init__(self):
        self.frames = round(len(BARS) * 4 * 60 / BEATS_PER_MINUTE * RATE)
        self.stereo = [0.0] * (2 * self.frames)

    def play(self, eighth, sound, level, pan=0.0, late=0.0):
        """Mixes a sound in, `late` seconds after an eighth. Pan runs from -1, left, to 1."""
        beat = eighth // 2 + eighth % 2 * SWING
        start = round((beat * 60 / BEATS_PER_MINUTE + late) * RATE)
        for i, sample in enumerate(sound):
            at = (start + i) % self.frames * 2
            self.stereo[at] += sample * level * (1 - pan)
            self.stereo[at + 1] += sample * level * (1 + pan)

    def pcm(self):
        gain = 0.8 * 32767 / max(map(abs, self.stereo))
        return array.array("h", (round(sample * gain) for sample in self.stereo)).tobytes()


def compose():
    track = Track()
    noise = random.Random(1)
    for bar, (chord, tune) in enumerate(BARS):
        first = bar * 8
        root, fifth, *strummed = CHORDS[chord].split()
        for eighth, note in enumerate(tune.split(), first):
            if note != ".":
                marimba = tone(MARIMBA, note, 0.9)
                track.play(eighth, marimba, 0.42 if eighth % 2 else 0.5, -0.1)
                track.play(eighth + 2, marimba, 0.06, 0.7)
                if bar >= len(BARS) // 2:
                    track.play(eighth, tone(BELL, note, 1.0), 0.07, 0.3)
            track.play(eighth, shaker(noise), 0.05 if eighth % 2 else 0.03, 0.4)
        for eighth, note, seconds in [(0, root, 0.6), (3, root, 0.2), (4, fifth, 0.45), (6, root, 0.3)]:
            track.play(first + eighth, tone(BASS, note, seconds), 0.36)
        for eighth in (1, 2, 5, 6):
            for string, note in enumerate(strummed):
                track.play(first + eighth, tone(STRUM, note, 0.3), 0.06 if eighth % 2 else 0.1, -0.4, string * 0.009)
        for eighth in (0, 4):
            track.play(first + eighth, kick(), 0.36)
        for eighth in (2, 6, 7) if bar % 4 == 3 else (2, 6):
            track.play(first + eighth, woodblock(), 0.07, 0.25)
    return track.pcm()


if __name__ == "__main__":
    encoder = ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=1", "--serial=1", "-o", str(OUTPUT), "-"]
    subprocess.run(encoder, input=compose(), check=True)
