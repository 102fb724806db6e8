#!/usr/bin/env python3
"""Translate the unfinished messages of the .ts files through a JSON table.

  ts_table.py extract TABLE.json [LOCALE ...]
      writes one row per message that is unfinished in any of the given locales
      (default fr_FR it_IT es_ES): context, German source, numerus flag, the English
      (en_GB) text and the current text of every locale (empty where unfinished).
  ts_table.py apply TABLE.json [LOCALE ...]
      writes the filled-in texts back. A row's text for a locale is written only where
      that message is still unfinished there; numerus messages take a list of forms.
      Everything else in the files stays as lupdate wrote it.

Locale columns are named by their language code (fr, it, es, de ...). Run the
update_translations target before extracting, and again after applying.
"""
import html
import json
import os
import re
import sys

TS_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'translations')
DEFAULT = ['fr_FR', 'it_IT', 'es_ES']
TOKEN = re.compile(
    r'(<context>\s*<name>(.*?)</name>)'
    r'|(<message( numerus="yes")?>\s*<source>(.*?)</source>\s*(?:<comment>(.*?)</comment>\s*)?'
    r'<translation( type="unfinished")?>(.*?)</translation>\s*</message>)', re.S)


def path(locale):
    return os.path.join(TS_DIR, f'brivanto_{locale}.ts')


def messages(locale):
    with open(path(locale), encoding='utf-8') as f:
        text = f.read()
    ctx, out = None, []
    for m in TOKEN.finditer(text):
        if m.group(1):
            ctx = html.unescape(m.group(2))
            continue
        body = m.group(8)
        if m.group(4):
            value = [html.unescape(x) for x in re.findall(r'<numerusform>(.*?)</numerusform>', body, re.S)]
        else:
            value = html.unescape(body)
        out.append({'ctx': ctx, 'src': html.unescape(m.group(5)), 'comment': html.unescape(m.group(6) or ''),
                    'numerus': bool(m.group(4)), 'unfinished': bool(m.group(7)), 'text': value,
                    'span': m.span(3)})
    return text, out


def key(msg):
    return (msg['ctx'], msg['src'], msg['comment'])


def esc(s):
    return s.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;').replace("'", '&apos;').replace('"', '&quot;')


def extract(table, locales):
    english = {key(m): m['text'] for m in messages('en_GB')[1]}
    rows, index = [], {}
    for locale in locales:
        for m in messages(locale)[1]:
            k = key(m)
            if k not in index:
                if not m['unfinished']:
                    continue
                index[k] = {'ctx': m['ctx'], 'src': m['src'], 'comment': m['comment'],
                            'numerus': m['numerus'], 'en': english.get(k)}
                rows.append(index[k])
    for locale in locales:
        lang = locale.split('_')[0]
        for m in messages(locale)[1]:
            row = index.get(key(m))
            if row is not None:
                row[lang] = '' if m['unfinished'] and not m['numerus'] else m['text']
    with open(table, 'w', encoding='utf-8') as f:
        json.dump(rows, f, ensure_ascii=False, indent=1)
    print(f'{len(rows)} rows')


def apply(table, locales):
    with open(table, encoding='utf-8') as f:
        rows = {(r['ctx'], r['src'], r.get('comment', '')): r for r in json.load(f)}
    for locale in locales:
        lang = locale.split('_')[0]
        text, msgs = messages(locale)
        filled = 0
        for m in reversed(msgs):
            row = rows.get(key(m))
            value = row.get(lang) if row else None
            if not m['unfinished'] or not value:
                continue
            if m['numerus']:
                if not isinstance(value, list) or not all(value):
                    continue
                forms = ''.join(f'\n            <numerusform>{esc(v)}</numerusform>' for v in value)
                new = f'<translation>{forms}\n        </translation>'
            else:
                new = f'<translation>{esc(value)}</translation>'
            a, b = m['span']
            block = re.sub(r'<translation type="unfinished">.*?</translation>', lambda _: new, text[a:b], flags=re.S)
            text = text[:a] + block + text[b:]
            filled += 1
        with open(path(locale), 'w', encoding='utf-8') as f:
            f.write(text)
        print(f'{locale}: {filled} filled')


if __name__ == '__main__':
    if len(sys.argv) < 3 or sys.argv[1] not in ('extract', 'apply'):
        sys.exit(__doc__)
    (extract if sys.argv[1] == 'extract' else apply)(sys.argv[2], sys.argv[3:] or DEFAULT)
