#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Fernhollow Software
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text a user reads goes through the translation, and none names the program's insides:
#  - no call that puts a text on the screen (a caption, a tool tip, a title, a message) is given
#    a bare string literal with words: such a text would stay English under every language;
#  - no translate() call pairs a literal text with a context held in a variable: the translation
#    tools read only literal contexts, so such a text never reaches the translators;
#  - no text to translate names a control or a handler ("mnuT1_Click", "txtLength") or a
#    program of another system ("calc.exe").
# Names (the program's, the maker's) read the same in every language and are allowed.
#
#   check-user-texts.py SOURCE_FOLDER TS_FILE...
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

# Calls whose text argument a user reads, and widgets made with their caption.
SHOWN = re.compile(r'\b(setText|setToolTip|setWindowTitle|setPlaceholderText|setStatusTip|setTitle|setWhatsThis'
                   r'|setTabText|addTab|showMessage|tell|ask|inputText|new (?:QLabel|QPushButton|QCheckBox'
                   r'|QRadioButton|QGroupBox|QMenu|QAction))\s*\(')
# An argument that is a literal and nothing else.
LITERAL = re.compile(r'^(?:QStringLiteral\(|QString::fromLatin1\(|QString::fromUtf8\(|QLatin1StringView\(|u)?"'
                     r'(?P<text>(?:[^"\\]|\\.)*)"\)?$')
NAMES = {'Slabrook', 'Fernhollow Software'}
HANDLERS = re.compile(r'\w+_Click\b|\bcalc\.exe\b')
CONTROLS = re.compile(r'\b(?:mnu|txt|cmd|lbl|opt|chk|cbo|sldr|lsv|lvw|frm|tbs|upd|img|fra)[A-Z]\w*')
# A literal text looked up under a context that is not a literal.
HIDDEN_CONTEXT = re.compile(r'\btranslate\(\s*[A-Za-z_][\w:]*\s*,\s*(?:u8)?"')
# The command line's --summary prints the boxes by name: there the names are the output's keys.
CONTROLS_ALLOWED_IN = {'app'}


def arguments(text, start):
    """The top-level arguments of the call whose '(' is at start, and where it ends."""
    depth, args, current, i, quote = 0, [], '', start, None
    while i < len(text):
        c = text[i]
        if quote:
            current += c
            if c == '\\':
                current += text[i + 1]
                i += 1
            elif c == quote:
                quote = None
        elif c in '"\'':
            quote = c
            current += c
        elif c == '(':
            depth += 1
            if depth > 1:
                current += c
        elif c == ')':
            depth -= 1
            if depth == 0:
                args.append(current.strip())
                return args
            current += c
        elif c == ',' and depth == 1:
            args.append(current.strip())
            current = ''
        else:
            current += c
        i += 1
    return args


def without_comments(code):
    code = re.sub(r'/\*.*?\*/', '', code, flags=re.S)
    return re.sub(r'(?m)//.*$', '', code)


problems = []
for path in sorted(Path(sys.argv[1]).rglob('*')):
    if path.suffix not in ('.cpp', '.h'):
        continue
    code = without_comments(path.read_text(encoding='utf-8'))
    for call in SHOWN.finditer(code):
        line = code.count('\n', 0, call.start()) + 1
        for arg in arguments(code, call.end() - 1):
            # A literal alone, or joined to other parts with +.
            for piece in arg.split(' + '):
                literal = LITERAL.match(piece.strip())
                if not literal:
                    continue
                text = literal.group('text')
                if re.search(r'[A-Za-z]{2}', text) and text not in NAMES:
                    problems.append(f'{path}:{line}: "{text}" is shown untranslated')
    for hidden in HIDDEN_CONTEXT.finditer(code):
        line = code.count('\n', 0, hidden.start()) + 1
        problems.append(f'{path}:{line}: a translated text under a context the translation tools cannot read')
    for literal in re.finditer(r'"((?:[^"\\\n]|\\.)*)"', code):
        for inside in HANDLERS.findall(literal.group(1)):
            line = code.count('\n', 0, literal.start()) + 1
            problems.append(f'{path}:{line}: "{literal.group(1)}" names "{inside}"')

for ts in sys.argv[2:]:
    for context in ET.parse(ts).getroot().iter('context'):
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            name = context.findtext('name')
            found = HANDLERS.findall(source)
            if name not in CONTROLS_ALLOWED_IN:
                found += CONTROLS.findall(source)
            for inside in found:
                problems.append(f'{Path(ts).name}: {name}: "{source.splitlines()[0]}..." names "{inside}"')

for problem in problems:
    print('FAIL:', problem)
if not problems:
    print('ok: every shown text is translated and names nothing inside the program')
sys.exit(1 if problems else 0)
