"""The music. The notation is described in sequencer.py."""

import instruments as voices
from sequencer import Channel, Song
from synth import band

# A bass note, then four voices from the lowest up.
CHORDS = {
    "F": "F2 F3 A3 C4 G4",
    "Fmaj7": "F2 F3 A3 C4 E4",
    "Am": "A2 E3 G3 C4 E4",
    "Bb": "Bb1 F3 Bb3 D4 F4",
    "Bbmaj7": "Bb1 F3 A3 D4 F4",
    "Bbm6": "Bb1 F3 Bb3 Db4 G4",
    "C": "C2 E3 G3 C4 G4",
    "Csus": "C2 F3 G3 C4 G4",
    "Cadd9": "C2 E3 G3 D4 G4",
    "C/E": "E2 E3 G3 C4 G4",
    "Dm7": "D2 F3 A3 C4 F4",
    "Em": "E2 E3 G3 B3 D4",
    "Gm": "G2 F3 Bb3 D4 F4",
    "G": "G2 D3 G3 B3 D4",
    "Gsus": "G2 D3 G3 C4 D4",
    "G/B": "B1 D3 G3 B3 G4",
    "Dm": "D2 D3 A3 D4 F4",
    "Dsus2": "D2 D3 A3 D4 E4",
    "Bb/D": "D2 D3 Bb3 D4 F4",
    "Gm/D": "D2 D3 G3 Bb3 G4",
    "Asus": "A1 E3 A3 D4 E4",
    "A": "A1 E3 A3 C#4 E4",
    # The flight theme's lift to D major.
    "D": "D2 F#3 A3 D4 A4",
    "A/C#": "C#2 E3 A3 C#4 A4",
    "Bm": "B1 F#3 A3 D4 F#4",
    "F#m": "F#2 F#3 A3 C#4 E4",
    "Gmaj7": "G2 G3 B3 D4 F#4",
    "Gadd9": "G2 G3 B3 D4 A4",
    "D/F#": "F#2 F#3 A3 D4 A4",
    "Em7": "E2 G3 B3 D4 G4",
}


def menu():
    """F major, unhurried: opening, theme, answer, a bridge for the flute, the answer again."""
    song = Song("menu", 72, 36, CHORDS, {
        "pad": Channel(voices.pad, -5.5, hall=0.9),
        "guitar": Channel(voices.pluck, -6, position=-0.25, spread=0.3, echo=0.25),
        "keys": Channel(voices.keys, -1, position=0.1, hall=0.8, echo=0.22),
        "flute": Channel(voices.flute, -3, position=-0.1, hall=1.1),
        "bell": Channel(voices.bell, -11, position=0.3, spread=0.4, hall=1.5, echo=0.4),
        "bass": Channel(voices.bass, -7, hall=0.05),
    })  # fmt: skip
    opening = "F | Bbmaj7 | F | Bbmaj7 Csus"
    theme = "F | Am | Bbmaj7 | Csus C | Dm7 | Bb | Gm | Csus C"
    answer = "F | Am | Bbmaj7 | Csus C | Dm7 | Bb | Gm C | F"
    bridge = "Bbmaj7 | C | Am | Dm7 | Gm | Am | Bbm6 | Csus C"
    motif = "A4:1 C5:1 G5:1.5 F5:.5 | E5:2 C5:2 | D5:1 F5:1 A5:1.5 F5:.5 | G5:3 -:1 |"
    theme_tune = motif + """
        A5:1 G5:.5 F5:.5 D5:1.5 C5:.5 | D5:1 F5:1 C5:1.5 Bb4:.5 | Bb4:1 D5:1 F5:1 D5:1 | C5:3 -:1"""
    answer_tune = motif + """
        A5:1 C6:1 A5:1.5 F5:.5 | G5:1 F5:1 D5:1.5 C5:.5 | D5:1 F5:1 G5:1 E5:1 | F5:4"""
    bridge_tune = """
        -:1 D5:.5 F5:.5 A5:2 | G5:1.5 E5:.5 C5:2 | -:1 C5:.5 E5:.5 G5:2 | F5:1.5 E5:.5 D5:2 |
        -:1 Bb4:.5 D5:.5 F5:1 G5:1 | E5:1.5 G5:.5 A5:2 | G5:1.5 F5:.5 Db5:2 | C5:3 -:1"""
    descant = "-:2 A4:2 | G4:4 | F4:2 D5:2 | C5:4 | F4:2 A4:2 | Bb4:4 | Bb4:2 G4:2 | A4:3 -:1"
    glints = "-:4 | -:3 E6:.5 G6:.5 | -:4 | -:2 C6:.5 D6:.5 G6:1 | -:4 | -:4 | -:4 | -:2 A5:1 C6:1"

    for bar, harmony, force, picking, bass_line in (
        (0, opening, 0.9, "1_3_4_3_", "0_______"),
        (4, theme, 0.8, "1234_3_2", "0___0___"),
        (12, answer, 0.9, "12343423", "0___0__0"),
        (20, bridge, 1.1, "1_324_3_", "0___0___"),
        (28, answer, 1.0, "12343423", "0___0__0"),
    ):
        song.sustain("pad", bar, harmony, force)
        song.figure("guitar", bar, harmony, picking)
        song.figure("bass", bar, harmony, bass_line, force)
    song.melody("bell", 0, "-:1 A5:1 C6:1 G6:1 | F6:4 | -:1 A5:1 C6:1 G6:1 | D6:2 C6:2")
    song.melody("keys", 4, theme_tune, 0.9)
    song.melody("keys", 12, answer_tune)
    song.melody("bell", 12, glints, 0.8)
    song.melody("flute", 20, bridge_tune)
    song.melody("keys", 28, answer_tune)
    song.melody("flute", 28, descant, 0.5)
    song.melody("bell", 28, glints, 0.8)
    return band(song.mix(3.6, air_db=12), 32)


def flight():
    """C major over a steady pulse, four minutes before it comes round: the theme and its answers, a lift, a
    weightless break, a journey in A minor, the lift and the theme again a tone higher, the break and the theme
    once more in new colours. No stretch of it comes back unchanged before the loop does."""
    song = Song("flight", 100, 108, CHORDS, {
        "pad": Channel(voices.pad, -6, hall=0.8),
        "guitar": Channel(voices.pluck, -5.5, position=-0.3, spread=0.25, echo=0.3),
        "mallet": Channel(voices.mallet, -10, position=0.4, spread=0.3, echo=0.35),
        "keys": Channel(voices.keys, -1, position=0.05, hall=0.7, echo=0.25),
        "flute": Channel(voices.flute, -2.5, position=-0.1, hall=0.9),
        "bell": Channel(voices.bell, -9, position=0.2, spread=0.4, hall=1.4, echo=0.4),
        "bass": Channel(voices.bass, -5.5, hall=0.03),
        "kick": Channel(voices.drum, -12, hall=0.08),
        "snare": Channel(voices.brush, -20, position=-0.15, hall=0.7),
        "shaker": Channel(voices.brush, -23, position=0.35, spread=0.15, hall=0.3),
    })  # fmt: skip
    vamp = "Cadd9 | Fmaj7 | Cadd9 | Fmaj7 Gsus"
    theme = "C | G/B | Am | Fmaj7 | C/E | F | Dm7 | Gsus G"
    answer = "C | G/B | Am | Fmaj7 | C/E | F | Dm7 G | C"
    lift = "F | G | Em | Am | Dm7 | C/E | Fmaj7 | Gsus G"
    weightless = "Am | Fmaj7 | Am | Em | Fmaj7 | C/E | Bbmaj7 | Gsus G"
    interlude = "Am | Fmaj7 | C | Gsus G"
    journey = "Am | Em | F | C | Dm7 | Am | Bbmaj7 | Gsus G"
    high_lift = "Gadd9 | A | F#m | Bm | Em7 | D/F# | Gmaj7 | Asus A"
    high_theme = "D | A/C# | Bm | Gmaj7 | D/F# | Gadd9 | Em7 | Asus A"
    high_answer = "D | A/C# | Bm | Gmaj7 | D/F# | Gadd9 | Em7 A | D"
    drifting = "Am | Fmaj7 | C | Em | Fmaj7 | C/E | Dm7 | Gsus G"
    late_theme = "C | Em | Am | Fmaj7 | Am | F | Dm7 | Gsus G"
    homeward = "Fmaj7 | Cadd9 | Fmaj7 | Dm7 Gsus"

    motif = """
        E5:1.5 G5:1.5 D5:.5 C5:.5 | D5:3 -:.5 G4:.5 | C5:1.5 E5:1.5 B4:.5 G4:.5 | A4:3 -:1 |
        G4:.5 C5:1 D5:.5 E5:1 G5:1 |"""
    # The motif retold, with passing notes where it held.
    turned_motif = """
        E5:1 G5:1 C6:1 D5:.5 C5:.5 | D5:2 E5:.5 D5:.5 B4:.5 G4:.5 | C5:1 E5:1 A5:1 B4:.5 G4:.5 |
        A4:2 C5:1 E5:1 | G4:.5 C5:.5 D5:.5 E5:.5 F5:1 G5:1 |"""
    theme_end = "A5:1.5 G5:1.5 E5:1 | F5:1.5 E5:1.5 C5:1 | D5:3 -:1"
    answer_end = "A5:1.5 C6:1.5 G5:1 | F5:1.5 E5:.5 D5:1.5 B4:.5 | C5:4"
    lift_tune = """
        -:.5 A4:.5 C5:.5 F5:.5 A5:2 | G5:1.5 D5:1.5 B4:1 | -:.5 G4:.5 B4:.5 E5:.5 G5:2 |
        E5:1.5 C5:1.5 A4:1 | F5:1.5 E5:.5 D5:1 F5:1 | G5:1.5 E5:.5 C5:1 G5:1 | A5:3 G5:.5 A5:.5 |
        G5:3 -:1"""
    weightless_tune = """
        E5:1.5 G5:1.5 C6:1 | A5:4 | E5:1.5 G5:1.5 C6:1 | B5:4 |
        A5:1.5 C6:1.5 E6:1 | G5:4 | F5:1.5 A5:1.5 D6:1 | D6:2 B5:2"""
    drifting_tune = """
        -:1 E5:1 A5:2 | -:1 F5:1 C6:2 | G5:1.5 E5:.5 C5:2 | B4:2 E5:1 G5:1 |
        A5:1.5 F5:.5 C5:2 | G5:1.5 E5:.5 C5:2 | F5:1 A5:1 D5:1 F5:1 | D5:2 B4:2"""
    journey_tune = """
        A4:1 C5:1 E5:2 | B4:1.5 G4:.5 E4:2 | F4:1 A4:1 C5:1.5 D5:.5 | E5:3 -:1 |
        F5:1.5 E5:.5 D5:1 C5:1 | E5:1.5 C5:.5 A4:2 | D5:1 F5:1 Bb4:1.5 D5:.5 | D5:3 -:1"""
    journey_answer = """
        E5:1 A5:1 G5:1 E5:1 | G5:2 B4:2 | C5:1 F5:1 A5:1.5 G5:.5 | G5:2 E5:1 C5:1 |
        A5:1.5 G5:.5 F5:1 D5:1 | C5:1.5 E5:.5 A5:2 | F5:1 D5:1 Bb4:1 D5:1 | B4:2 D5:1 G5:1"""
    descant = "G4:4 | B4:4 | E4:2 G4:2 | F4:2 C5:2 | -:2 C5:2 | C5:4 | A4:2 G4:2 | E4:3 -:1"
    glints = "-:4 | -:3 E6:.5 G6:.5 | -:4 | -:2 C6:.5 D6:.5 G6:1 | -:4 | -:4 | -:4 | -:2 A5:1 C6:1"

    # Bar, harmony, the guitar's picking, the bass line, how hard the pad leans and in which octave.
    for bar, harmony, picking, bass_line, force, octave in (
        (0, vamp, "13413423", "0__0_.0_", 0.9, 0),
        (4, theme, "13413423", "0__0_.0_", 0.9, 0),
        (12, answer, "1_341342", "0__0_.0_", 0.9, 0),
        (20, lift, "13424342", "0__0_.0_", 1.1, 0),
        (28, weightless, "1__3__4_", "0___0___", 1.2, 0),
        (36, answer, "1.3.2.4.", "0_.00_0_", 0.9, 0),
        (44, interlude, "1___3_4_", "0_______", 1.0, 0),
        (48, journey, "1.3.4.3.", "0..0..0.", 1.0, 0),
        (56, journey, "13241324", "0__00_0_", 0.9, 1),
        (64, high_lift, "13424342", "0__0_.0_", 1.1, 0),
        (72, high_theme, "13413423", "0__0_.0_", 0.9, 0),
        (80, high_answer, "12341234", "0_.00_.0", 1.0, 0),
        (88, drifting, "1_3_4_3_", "0_______", 1.2, 1),
        (96, late_theme, "1_3_4_2_", "0___0_0_", 0.9, 0),
        (104, homeward, "1__3__4_", "0___0___", 0.9, 0),
    ):
        song.sustain("pad", bar, harmony, force, octave)
        song.figure("guitar", bar, harmony, picking, 0.9 if force > 1.1 else 1)
        song.figure("bass", bar, harmony, bass_line, 0.7 if force > 1.1 else 1)

    for bar, harmony, steps in (
        (0, vamp, "..3..4.2"),
        (12, answer, "..3..4.2"),
        (44, interlude, "4.3.2.1."),
        (56, journey, "..4..3.2"),
        (64, high_lift, "..3..4.2"),
        (80, high_answer, "3..4..2."),
        (104, homeward, "..3....2"),
    ):
        song.figure("mallet", bar, harmony, steps, octave=1)

    song.melody("keys", 4, motif + theme_end, 0.9)
    song.melody("keys", 12, turned_motif + answer_end)
    song.melody("flute", 20, lift_tune)
    song.melody("bell", 28, weightless_tune)
    song.melody("flute", 36, motif + answer_end)
    song.melody("bell", 36, descant, 0.6, octave=1)
    song.melody("keys", 44, "-:2 A5:1 C6:1 | A5:4 | -:2 G5:1 E5:1 | D5:4", 0.7)
    song.melody("flute", 48, journey_tune)
    song.melody("keys", 56, journey_answer)
    song.melody("flute", 64, lift_tune, semitones=2)
    song.melody("keys", 72, motif + theme_end, 0.9, semitones=2)
    song.melody("flute", 72, descant, 0.5, semitones=2)
    song.melody("flute", 80, turned_motif + answer_end, semitones=2)
    song.melody("bell", 80, glints, 0.8, semitones=2)
    song.melody("keys", 88, drifting_tune, 0.9)
    song.melody("bell", 96, motif + theme_end)
    song.melody("flute", 96, descant, 0.45)
    song.melody("bell", 104, "E5:1.5 G5:1.5 D6:1 | C6:4 | E5:1.5 G5:1.5 D6:1 | A5:2 G5:2", 0.8)

    song.rhythm("kick", [*range(4, 28), *range(36, 44), *range(64, 88)], "C2", "9...7..3")
    song.rhythm("kick", range(48, 64), "C2", "9..5..7.")
    song.rhythm("kick", [*range(44, 48), *range(96, 104)], "C2", "9.......")
    song.rhythm("snare", [*range(12, 28), *range(36, 44), *range(56, 88)], "C7", "..8_..9_")
    song.rhythm("shaker", [*range(28), *range(34, 48), *range(52, 88), *range(100, 108)], "C8", "49484958")
    return band(song.mix(2.8), 32)


# The dark pieces are 24 bars of D minor at one tempo: an opening of their own, the body, a turn of
# their own and the dominant. Each is a seamless loop whose tail rings on into its opening, and each
# ends as the others do, so any of them follows any other without a gap, whenever the rotation cuts.
_DARK_OPENINGS = (
    ("Dsus2 | Bb/D | Dsus2 | Gm/D", "A4:2 D5:2 | F5:3 D5:1 | E5:2 A4:2 | G4:2 Bb4:2"),
    ("Gm | Bbmaj7 | F | Asus", "G4:1 Bb4:1 D5:2 | F5:2 D5:1 A4:1 | C5:2 F5:2 | E5:3 -:1"),
    ("Bb | F | Gm | Asus",
     "F5:1.5 D5:.5 Bb4:2 | C5:1.5 F5:.5 A5:2 | G5:1 F5:1 D5:1 Bb4:1 | A4:3 -:1"),
    ("Dm | C | Bb | Asus",
     "D5:.5 F5:.5 A5:1 G5:1 F5:1 | E5:1.5 C5:.5 G5:2 | F5:1 D5:1 Bb4:1 D5:1 | A4:2 E5:2"),
)
_DARK_HARMONY = (
    """Dsus2 | Dm | Bb/D | Bb/D | Gm/D | Gm/D | Dsus2 | Dm |
       Bbmaj7 | Bbmaj7 | Gm | Gm | Dm | Bbmaj7 | Asus""",
    "Dm | Dm | Bbmaj7 | Bbmaj7 | Gm | Gm | Asus | A | Dm | F | Bbmaj7 | Gm | Dm | Bbmaj7 | Asus",
    "Dm | Dm | Bb | C | Dm | F | Gm | Asus A | Bb | C | Dm | F | Gm | Bbmaj7 | Asus",
    "Dm | Bb | F | C | Dm | Bb | Gm | Asus A | Bb | C | Dm | F | Gm | Bbmaj7 | Asus",
)
_DARK_TUNES = (
    """D5:4 | -:1 A4:1 D5:1 E5:1 | F5:4 | -:4 | -:1 G4:1 Bb4:1 D5:1 | G5:2 D5:2 | E5:4 | -:4 |
       -:1 A4:1 D5:1 F5:1 | A5:4 | G5:2 F5:2 | D5:4 | -:1 A4:1 D5:1 E5:1 | F5:2 D5:2 | E5:4""",
    """D5:4 | -:1 A4:1 D5:1 E5:1 | F5:3 E5:1 | D5:4 | -:1 G4:1 Bb4:1 D5:1 | G5:3 F5:1 | E5:4 |
       C#5:2 -:2 | -:1 A4:1 D5:1 E5:1 | F5:2 A5:2 | A5:3 F5:1 | G5:2 D5:2 | F5:1.5 E5:.5 D5:2 |
       A4:2 D5:2 | E5:4""",
    """D5:3 -:1 | -:1 A4:1 D5:1 E5:1 | F5:3 D5:1 | E5:2 C5:2 | -:1 A4:1 D5:1 F5:1 | A5:3 G5:1 |
       G5:1.5 F5:.5 D5:2 | E5:3 -:1 | -:1 Bb4:1 D5:1 F5:1 | G5:2 E5:2 | F5:1.5 G5:.5 A5:2 |
       A5:2 C5:2 | D5:1 G5:2 F5:1 | F5:2 D5:2 | E5:4""",
    """D5:1.5 A4:.5 D5:1 E5:1 | F5:3 D5:1 | F5:1.5 C5:.5 F5:1 A5:1 | G5:3 E5:1 |
       F5:1.5 D5:.5 F5:1 A5:1 | Bb5:3 A5:1 | G5:1.5 F5:.5 D5:1 G5:1 | E5:3 -:1 |
       F5:1.5 D5:.5 F5:1 Bb5:1 | C6:2 G5:2 | A5:1.5 F5:.5 D5:1 A5:1 | C6:2 A5:2 |
       Bb5:1.5 A5:.5 G5:2 | F5:2 D5:2 | E5:4""",
)
_DARK_TURNS = (
    ("Dm | Gm/D | Bbmaj7 | Asus", "-:1 A4:1 D5:1 F5:1 | G5:3 F5:1 | F5:2 D5:2 | E5:4"),
    ("Dm | F | Gm | Asus", "F5:2 A5:2 | C6:2 A5:1 F5:1 | G5:1.5 F5:.5 D5:2 | E5:4"),
    ("Dm | Gm | C | Asus", "A5:2 F5:2 | G5:1.5 D5:.5 Bb4:2 | C5:1 E5:1 G5:2 | A5:2 E5:2"),
    ("Dm | C | Bbmaj7 | Asus",
     "A5:1.5 F5:.5 D5:1 A5:1 | G5:1.5 E5:.5 C5:1 G5:1 | F5:1.5 D5:.5 Bb4:1 F5:1 | E5:4"),
)


def dark(intensity):
    """From 1, a bell in an empty hall, to 4, with drums and running strings."""
    tempo, bars = 80, 24
    song = Song(f"dark-{intensity}", tempo, bars, CHORDS, {
        "pad": Channel(voices.pad, -3.5, hall=1.1),
        "bass": Channel(voices.bass, -5, hall=0.1),
        "bell": Channel(voices.bell, -4 if intensity == 1 else -12, 0.2, 0.3, hall=1.5, echo=0.4),
        "keys": Channel(voices.keys, -2.5 if intensity == 2 else -7, hall=1.1, echo=0.3),
        "flute": Channel(voices.flute, -2, position=0.1, hall=1.1),
        "strings": Channel(voices.pluck, -11 + 2 * intensity, -0.25, 0.35, echo=0.3),
        "mallet": Channel(voices.mallet, -9, position=0.4, spread=0.3, echo=0.3),
        "drum": Channel(voices.drum, -15 + 2 * intensity, spread=0.2, hall=0.5),
        "shaker": Channel(voices.brush, -25 + intensity, position=0.3, spread=0.2),
    })  # fmt: skip
    opening, turn = _DARK_OPENINGS[intensity - 1], _DARK_TURNS[intensity - 1]
    harmony = " | ".join((opening[0], _DARK_HARMONY[intensity - 1], turn[0]))
    tune = " | ".join((opening[1], _DARK_TUNES[intensity - 1], turn[1]))
    last = bars - 1
    picking = ("1___2___", "1_2_3_21", "12321242", "1.21321.1.214232")[intensity - 1]
    bass_line = ("0___", "0__0", "0__0__0_", "0_00_000")[intensity - 1]

    song.sustain("pad", 0, harmony)
    song.figure("strings", 0, harmony, picking)
    song.figure("bass", 0, harmony, bass_line)
    lead = ("bell", "keys", "flute", "flute")[intensity - 1]
    song.melody(lead, 0, tune)
    # Climbs to the opening of whichever piece comes next, so that the join does not sag.
    song.melody(lead, last, "-:1 A4:1 C#5:1 E5:1", 0.8)
    song.rhythm("drum", [0], "D2", "9...")
    if intensity >= 2:
        song.rhythm("drum", range(1, last), "D2", "85......" if intensity == 2 else "9..6..7.")
        song.figure("bell", 0, harmony, "......4_", octave=2)
    if intensity >= 3:
        song.rhythm("shaker", range(bars), "A7", "4849" * (2 if intensity == 3 else 4))
        song.rhythm("drum", range(3, last, 4), "A2", "..........4.5.67")
    if intensity == 4:
        song.melody("keys", 0, tune, octave=-1)
        song.figure("mallet", 0, harmony, "4..3..2.4..3..23", octave=1)
        song.rhythm("drum", range(last), "D3", "....6..3....6...")

    song.sustain("pad", last, "A")
    song.figure("strings", last, "A", "1_234_2_")
    song.figure("bass", last, "A", "0___")
    if intensity >= 2:
        song.rhythm("drum", [last], "A2", "7...4.5.")
    # Circular throughout: the tail of the last bar rings on into the first. The calmer two have no shaker to
    # brighten them, so their air is lifted further.
    return band(song.mix(4.2, air_db=10 if intensity <= 2 else 8), 32)
