// SPDX-License-Identifier: MIT
// Generates a gallery of a few photos with Polish names and descriptions and walks it in a real
// browser: every image loads, every link leads somewhere, the arrows follow the counter, the
// slideshow goes round and the Polish letters survive the windows-1250 pages. A second gallery of
// photos whose names hold characters that mean something in HTML or in a URL shows every image.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, renameSync, rmSync, writeFileSync } from 'node:fs';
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

const NAZWY_SPECJALNE = ['x" onerror="alert(1).jpg', 'a#b.jpg', 'pytanie?.jpg', '100%.jpg', '%41.jpg', 'e&f.jpg',
  'A.jpg', '<b>.jpg'];

let katalog, galeria, galeriaSpecjalna, przegladarka, strona;
const okienka = [];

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
  const specjalne = join(katalog, 'nazwy');
  execFileSync('mkdir', ['-p', specjalne]);
  NAZWY_SPECJALNE.forEach((nazwa, i) => {
    // ImageMagick reads % in an output name as a format, so the photo gets its name afterwards.
    execFileSync('convert', ['-size', `${200 + 10 * i}x150`, 'gradient:red-blue', join(specjalne, 'tymczasowe.jpg')]);
    renameSync(join(specjalne, 'tymczasowe.jpg'), join(specjalne, nazwa));
  });
  galeriaSpecjalna = execFileSync(process.env.KADREL_CLI, ['--cel', join(katalog, 'cel'),
    '--ustaw', 'NazwaGalerii=Nazwy', specjalne], { encoding: 'utf8', env: { ...process.env, HOME: katalog } }).trim();
  const sciezka = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  przegladarka = await chromium.launch({ executablePath: sciezka,
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run'] });
  strona = await przegladarka.newPage();
  strona.on('dialog', async (okienko) => {
    okienka.push(okienko.message());
    await okienko.dismiss();
  });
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

test('names with " # ? % & < > load every image and run no script', async () => {
  const adres = (plik) => pathToFileURL(join(galeriaSpecjalna, plik)).href;
  const m = NAZWY_SPECJALNE.length;
  const strony = ['index.html'];
  for (let n = 1; n <= m; n++) strony.push(`zdj${n}.htm`, `ani${n}.htm`);
  const widziane = new Set();
  for (const plik of strony) {
    await strona.goto(adres(plik));
    await strona.waitForLoadState('load');
    const obrazy = await strona.$$eval('img', (o) => o.map((x) => ({ src: x.src, alt: x.alt, szer: x.naturalWidth })));
    for (const o of obrazy) {
      assert.ok(o.szer > 0, `${plik}: ${o.alt} did not load`);
      const nazwa = o.alt.replace(/^(maly|duzy)_/, '');
      assert.ok(NAZWY_SPECJALNE.map((z) => z.toLowerCase()).includes(nazwa), `${plik}: ALT ${o.alt}`);
      assert.equal(decodeURIComponent(o.src.split('/').pop()), o.alt, `${plik}: ${o.src} is not ${o.alt}`);
      widziane.add(o.alt);
    }
    for (const a of await odnosniki()) assert.ok(istnieje(a.href), `${plik}: ${a.href} leads nowhere`);
  }
  assert.equal(widziane.size, 2 * m, 'every thumbnail and every large image was shown');
  assert.deepEqual(okienka, [], 'no name ran a script');
});

// A tree of folders as albums: three levels, an empty folder, a symlink loop, a name with # and %.
// Every page reachable from the index is walked, both kinds of page: every image loads, every
// link leads to a file, and every album page's path line leads up to the gallery's index.
async function drzewoAlbumow(nazwa, opcje) {
  const zrodla = join(katalog, `drzewo-${nazwa}`);
  const zdjecia = ['a.jpg', '2024/Tatry/t1.jpg', '2024/Tatry/t2.jpg', '2024/Tatry/Dzień 1/d.jpg', '2024/Morze/m.jpg',
    'a#b%c/q.jpg'];
  zdjecia.forEach((z, i) => {
    const plik = join(zrodla, z);
    execFileSync('mkdir', ['-p', join(plik, '..')]);
    execFileSync('convert', ['-size', `${160 + 10 * i}x120`, 'gradient:green-white', join(zrodla, 'tymczasowe.jpg')]);
    renameSync(join(zrodla, 'tymczasowe.jpg'), plik);
  });
  execFileSync('mkdir', ['-p', join(zrodla, 'pusty', 'glebiej')]);
  execFileSync('ln', ['-s', '../..', join(zrodla, '2024', 'Tatry', 'petla')]);
  return execFileSync(process.env.KADREL_CLI, ['--cel', join(katalog, 'cel'), '--ustaw', `NazwaGalerii=Albumy ${nazwa}`,
    '--podkatalogi-jako-albumy', ...opcje, zrodla], { encoding: 'utf8', env: { ...process.env, HOME: katalog } }).trim();
}

for (const [nazwa, opcje] of [['klasyczne', []], ['telefony', ['--strony-responsywne']]]) {
  test(`albums (${nazwa}): every page reachable, every link and image resolving, the path line leading up`, async () => {
    const korzen = await drzewoAlbumow(nazwa, opcje);
    const start = pathToFileURL(join(korzen, 'index.html')).href;
    const widziane = new Set([start]);
    const kolejka = [start];
    const indeksy = new Set();
    while (kolejka.length > 0) {
      const adres = kolejka.shift();
      await strona.goto(adres);
      await strona.waitForLoadState('load');
      const obrazy = await strona.$$eval('img', (o) => o.map((x) => ({ src: x.src, szer: x.naturalWidth })));
      for (const o of obrazy) assert.ok(o.szer > 0, `${adres}: ${o.src} did not load`);
      for (const a of await odnosniki()) {
        assert.ok(istnieje(a.href), `${adres}: ${a.href} leads nowhere`);
        const cel = a.href.split('#')[0];
        if (cel.startsWith(pathToFileURL(korzen).href) && !widziane.has(cel)) {
          widziane.add(cel);
          kolejka.push(cel);
        }
      }
      if (adres.endsWith('/index.html')) indeksy.add(decodeURIComponent(adres));
      const wGalerii = decodeURIComponent(adres).slice(decodeURIComponent(pathToFileURL(korzen).href).length + 1);
      if (wGalerii.includes('/')) {
        const gora = await strona.$$eval('xpath=//comment()[contains(., "Album")]/following-sibling::p[1]/font/a[1]',
          (a) => a.map((x) => x.href));
        assert.equal(gora.length, 1, `${adres}: no path line`);
        assert.equal(gora[0], start, `${adres}: the path line does not begin at the gallery's index`);
      }
    }
    const oczekiwane = ['', '2024/', '2024/morze/', '2024/tatry/', '2024/tatry/dzień 1/', 'a#b%c/']
      .map((p) => decodeURIComponent(pathToFileURL(join(korzen, p, 'index.html')).href));
    assert.deepEqual([...indeksy].sort(), oczekiwane.sort(), 'every album reached from the gallery index');
    assert.ok(!existsSync(join(korzen, 'pusty')), 'a folder with no photo below is no album');
    assert.ok(!existsSync(join(korzen, '2024', 'tatry', 'petla')), 'the loop entered once');

    // The path line of the deepest album: each link leads one album up, the last to the gallery.
    await strona.goto(pathToFileURL(join(korzen, '2024', 'tatry', 'dzień 1', 'zdj1.htm')).href);
    const linia = await strona.$eval('xpath=//comment()[contains(., "Album")]/following-sibling::p[1]',
      (p) => ({ tekst: p.textContent, linki: [...p.querySelectorAll('a')].map((a) => a.href) }));
    assert.equal(linia.tekst, `Albumy ${nazwa} › 2024 › Tatry › Dzień 1`);
    assert.deepEqual(linia.linki.map((h) => decodeURIComponent(h)),
      [join(korzen, 'index.html'), join(korzen, '2024', 'index.html'), join(korzen, '2024', 'tatry', 'index.html')]
        .map((p) => decodeURIComponent(pathToFileURL(p).href)));
    await strona.click('text=Tatry');
    assert.equal(decodeURIComponent(strona.url()), decodeURIComponent(pathToFileURL(join(korzen, '2024', 'tatry', 'index.html')).href));
  });
}
