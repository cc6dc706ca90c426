// Generates a gallery of a few photos with Polish names and descriptions and walks it in a real
// browser: every image loads, every link leads somewhere, the arrows follow the counter, the
// slideshow goes round and the Polish letters survive the windows-1250 pages.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const NAZWA = 'Wakacje nad Bałtykiem';
const ZDJECIA = ['Łódź nocą.jpg', 'zachód słońca.jpg', 'żaglówka.jpg'];
const OPISY = { 'zachód słońca.jpg': 'Zachód słońca w Łebie — „złota godzina”', 'żaglówka.jpg': 'Żaglówka' };
const CP1250 = { 'ą': 0xb9, 'ć': 0xe6, 'ę': 0xea, 'ł': 0xb3, 'ń': 0xf1, 'ó': 0xf3, 'ś': 0x9c, 'ź': 0x9f, 'ż': 0xbf,
  'Ą': 0xa5, 'Ć': 0xc6, 'Ę': 0xca, 'Ł': 0xa3, 'Ń': 0xd1, 'Ó': 0xd3, 'Ś': 0x8c, 'Ź': 0x8f, 'Ż': 0xaf,
  '—': 0x97, '„': 0x84, '”': 0x94 };

function cp1250(tekst) {
  return Buffer.from([...tekst].map((z) => (z.charCodeAt(0) < 0x80 ? z.charCodeAt(0) : CP1250[z])));
}

let katalog, galeria, przegladarka, strona;

before(async () => {
  katalog = mkdtempSync(join(tmpdir(), 'kadrel-przegladarka-'));
  const zrodla = join(katalog, 'zdjęcia');
  execFileSync('mkdir', ['-p', zrodla]);
  const wzory = ['plasma:fractal', 'gradient:navy-gold', 'xc:teal'];
  ZDJECIA.forEach((nazwa, i) => {
    execFileSync('convert', ['-size', i === 1 ? '300x400' : '400x300', wzory[i], join(zrodla, nazwa)]);
  });
  const linie = Object.entries(OPISY).map(([nazwa, opis]) => `${nazwa.toLowerCase()}#${opis}\r\n`).join('');
  writeFileSync(join(zrodla, 'opisy.txt'), cp1250(linie));
  const wynik = execFileSync(process.env.KADREL_CLI, ['--cel', join(katalog, 'cel'),
    '--ustaw', `NazwaGalerii=${NAZWA}`, '--ustaw', 'PokazOpisZdjecia=T', '--ustaw', 'CzasPrzejscia=1', zrodla],
  { encoding: 'utf8', env: { ...process.env, HOME: katalog } });
  galeria = wynik.trim();
  const sciezka = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  przegladarka = await chromium.launch({ executablePath: sciezka,
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run'] });
  strona = await przegladarka.newPage();
});

after(async () => {
  await przegladarka?.close();
  rmSync(katalog, { recursive: true, force: true });
});

const url = (plik) => pathToFileURL(join(galeria, plik)).href;

async function obrazyZaladowane() {
  return strona.$$eval('img', (obrazy) => obrazy.map((o) => ({ src: o.getAttribute('src'), szer: o.naturalWidth })));
}

async function odnosniki() {
  return strona.$$eval('a', (a) => a.map((x) => ({ tekst: x.textContent, href: x.href })));
}

function istnieje(href) {
  return existsSync(fileURLToPath(href.split('#')[0]));
}

test('the index shows every thumbnail and links to pages that exist', async () => {
  await strona.goto(url('index.html'));
  assert.equal(await strona.title(), NAZWA);
  const obrazy = await obrazyZaladowane();
  assert.equal(obrazy.length, ZDJECIA.length);
  for (const o of obrazy) assert.ok(o.szer > 0, `${o.src} did not load`);
  for (const a of await odnosniki()) assert.ok(istnieje(a.href), `${a.href} leads nowhere`);
  assert.equal(await strona.textContent('b'), NAZWA);
});

test('every photo page: its image, its description, arrows that follow the counter', async () => {
  const m = ZDJECIA.length;
  for (let n = 1; n <= m; n++) {
    await strona.goto(url(`zdj${n}.htm`));
    const obrazy = await obrazyZaladowane();
    assert.ok(obrazy.every((o) => o.szer > 0), `zdj${n}.htm: an image did not load`);
    const linki = await odnosniki();
    for (const a of linki) assert.ok(istnieje(a.href), `zdj${n}.htm: ${a.href} leads nowhere`);
    const licznik = await strona.textContent('td[width="30%"]');
    assert.equal(licznik.trim(), `${n} z ${m}`);
    const cel = (znak) => linki.find((a) => a.tekst === znak).href.split('/').pop();
    assert.equal(cel('«'), 'zdj1.htm');
    assert.equal(cel('‹'), `zdj${Math.max(1, n - 1)}.htm`);
    assert.equal(cel('›'), `zdj${Math.min(m, n + 1)}.htm`);
    assert.equal(cel('»'), `zdj${m}.htm`);
    assert.equal(cel('^'), 'index.html');
    const nazwa = obrazy[0].src.replace(/^duzy_/, '');
    const opis = OPISY[ZDJECIA.find((z) => z.toLowerCase() === nazwa)];
    const tekst = await strona.textContent('body');
    if (opis) assert.ok(tekst.includes(opis), `zdj${n}.htm lacks its description`);
  }
  await strona.goto(url('zdj1.htm'));
  await strona.click('text=›');
  assert.equal((await strona.textContent('td[width="30%"]')).trim(), `2 z ${m}`);
});

test('the slideshow moves on by itself and goes round', async () => {
  await strona.goto(url('ani1.htm'));
  for (const nastepna of ['ani2.htm', 'ani3.htm', 'ani1.htm']) {
    await strona.waitForURL((u) => u.href.endsWith(nastepna), { timeout: 10000 });
    const obrazy = await obrazyZaladowane();
    assert.ok(obrazy.every((o) => o.szer > 0));
  }
  const linki = await odnosniki();
  assert.deepEqual(linki.map((a) => a.href.split('/').pop()), ['index.html', 'zdj1.htm']);
  assert.equal(await strona.title(), NAZWA);
});
