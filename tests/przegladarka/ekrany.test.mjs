// SPDX-License-Identifier: MIT
// A gallery made with --strony-responsywne, served over HTTP from this machine's loopback with
// every image held back a little, opened with the screens of a phone, a large phone and a 2x
// laptop: no page scrolls sideways, every link can be seen and tapped, the large image fits the
// screen, dense screens get the twice-the-box images, nothing moves while the images come, and
// the keys and a swipe follow the links. An index of 1 000 photos is measured in the browser for
// what it transfers before the first scroll on the phone.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

const EKRANY = [
  { nazwa: 'telefon', width: 390, height: 844, gestosc: 3, dotyk: true },
  { nazwa: 'duży telefon', width: 412, height: 915, gestosc: 2.625, dotyk: true },
  { nazwa: 'laptop 2x', width: 1440, height: 900, gestosc: 2, dotyk: false },
];
// Landscape, portrait, and a square photo, which takes the turned box as a portrait does.
const ZDJECIA = [['a.jpg', '800x600'], ['b.jpg', '600x800'], ['c.jpg', '700x700'], ['d.jpg', '1024x768']];
const M = ZDJECIA.length;
const STRONY = ['index.html', ...ZDJECIA.flatMap((_, i) => [`zdj${i + 1}.htm`, `ani${i + 1}.htm`])];
const OPOZNIENIE_OBRAZU_MS = 150;
const TYSIAC = 1000;
const LIMIT_PIERWSZEGO_EKRANU = 1.5 * 1024 * 1024;

let katalog, przegladarka, serwer, adres;
const zadania = []; // every request the server answered: [path, bytes]

function kadrel(zrodla, nazwa, dodatkowe = []) {
  return execFileSync(process.env.KADREL_CLI, ['--cel', join(katalog, 'cel'), '--strony-responsywne',
    '--ustaw', `NazwaGalerii=${nazwa}`, '--ustaw', 'PokazOpisZdjecia=T', '--ustaw', 'CzasPrzejscia=90',
    ...dodatkowe, zrodla], { encoding: 'utf8', env: { ...process.env, HOME: katalog } }).trim();
}

before(async () => {
  katalog = mkdtempSync(join(tmpdir(), 'kadrel-ekrany-'));
  const zrodla = join(katalog, 'zdjecia');
  mkdirSync(zrodla);
  for (const [nazwa, wymiar] of ZDJECIA) execFileSync('convert', ['-size', wymiar, 'plasma:fractal', join(zrodla, nazwa)]);
  // A description that must stay text inside ALT.
  writeFileSync(join(zrodla, 'opisy.txt'), Buffer.from('b.jpg#Molo "w" Sopocie & <b>plaza</b>\r\n', 'latin1'));
  kadrel(zrodla, 'ekrany');

  const duze = join(katalog, 'tysiac');
  mkdirSync(duze);
  const wzory = join(katalog, 'wzory');
  mkdirSync(wzory);
  for (let i = 0; i < 20; i++)
    execFileSync('convert', ['-size', '1200x900', 'plasma:fractal', '-blur', '0x1', join(wzory, `${i}.jpg`)]);
  for (let k = 1; k <= TYSIAC; k++) copyFileSync(join(wzory, `${k % 20}.jpg`), join(duze, `zdjecie${k}.jpg`));
  kadrel(duze, 'tysiac');

  serwer = createServer(async (zadanie, odpowiedz) => {
    const sciezka = decodeURIComponent(new URL(zadanie.url, 'http://x').pathname);
    try {
      const dane = await readFile(join(katalog, 'cel', sciezka));
      if (sciezka.endsWith('.jpg')) await new Promise((r) => setTimeout(r, OPOZNIENIE_OBRAZU_MS));
      zadania.push([sciezka, dane.length]);
      odpowiedz.writeHead(200, { 'Content-Length': dane.length, 'Cache-Control': 'max-age=600' });
      odpowiedz.end(dane);
    } catch {
      odpowiedz.writeHead(404);
      odpowiedz.end();
    }
  });
  await new Promise((gotowy) => serwer.listen(0, '127.0.0.1', gotowy));
  adres = `http://127.0.0.1:${serwer.address().port}`;
  const sciezka = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  przegladarka = await chromium.launch({ executablePath: sciezka,
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run'] });
});

after(async () => {
  await przegladarka?.close();
  serwer?.close();
  rmSync(katalog, { recursive: true, force: true });
});

async function kontekst(ekran, opcje = {}) {
  const k = await przegladarka.newContext({ viewport: { width: ekran.width, height: ekran.height },
    deviceScaleFactor: ekran.gestosc, isMobile: ekran.dotyk, hasTouch: ekran.dotyk, ...opcje });
  // Layout shifts from the first moment, as the browser reports them.
  await k.addInitScript(() => {
    window.przesuniecia = 0;
    new PerformanceObserver((lista) => {
      for (const wpis of lista.getEntries()) if (!wpis.hadRecentInput) window.przesuniecia += wpis.value;
    }).observe({ type: 'layout-shift', buffered: true });
  });
  return k;
}

const url = (galeria, plik) => `${adres}/${encodeURIComponent(galeria)}/${plik}`;

async function otworz(strona, galeria, plik) {
  await strona.goto(url(galeria, plik));
  await strona.waitForLoadState('load');
  await strona.waitForFunction(() => [...document.images].every((o) => o.complete));
}

for (const ekran of EKRANY) {
  test(`${ekran.nazwa}: every page fits the screen, its links can be tapped, dense screens get 2x images`, async () => {
    for (const plik of STRONY) {
      // A context of its own, so no image comes from the cache before the page has laid itself out.
      const k = await kontekst(ekran);
      const strona = await k.newPage();
      await otworz(strona, 'ekrany', plik);
      const stan = await strona.evaluate(() => ({
        szerokosc: document.documentElement.scrollWidth,
        widok: [innerWidth, innerHeight],
        obrazy: [...document.images].map((o) => ({ src: o.currentSrc.split('/').pop(), alt: o.alt,
          w: o.getBoundingClientRect().width, h: o.getBoundingClientRect().height, proporcja: o.naturalWidth / o.naturalHeight,
          atrybuty: [o.getAttribute('width'), o.getAttribute('height')] })),
      }));
      const [szerokoscWidoku, wysokoscWidoku] = stan.widok;
      assert.equal(szerokoscWidoku, ekran.width, `${plik}: the viewport follows the screen`);
      assert.ok(stan.szerokosc <= szerokoscWidoku, `${plik}: ${stan.szerokosc} px wide on a ${szerokoscWidoku} px screen`);
      for (const o of stan.obrazy) {
        assert.match(o.src, /^(maly|duzy)2x_/, `${plik}: ${o.src} on a ${ekran.gestosc}x screen`);
        assert.ok(o.atrybuty.every((a) => Number(a) > 0), `${plik}: ${o.src} has no width and height`);
        assert.ok(Math.abs(o.w / o.h - o.proporcja) < 0.02, `${plik}: ${o.src} lost its shape`);
        if (!plik.startsWith('index')) {
          assert.ok(o.w <= szerokoscWidoku && o.h <= wysokoscWidoku, `${plik}: ${o.w}x${o.h} on the screen`);
        }
      }
      assert.equal(await strona.evaluate(() => window.przesuniecia), 0, `${plik}: the layout moved`);
      const linki = await strona.$$('a');
      assert.ok(linki.length > 0);
      for (const link of linki) {
        await link.scrollIntoViewIfNeeded();
        const pole = await link.evaluate((a) => {
          const r = a.getBoundingClientRect();
          const trafiony = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
          return { l: r.left, r: r.right, w: r.width, h: r.height, nazwa: a.getAttribute('aria-label') || a.textContent.trim()
            || [...a.querySelectorAll('img')].map((o) => o.alt).join(''), trafia: a.contains(trafiony) };
        });
        assert.ok(pole.l >= 0 && pole.r <= szerokoscWidoku, `${plik}: ${pole.nazwa} is cut off`);
        assert.ok(pole.w >= 44 && pole.h >= 44, `${plik}: ${pole.nazwa} is ${pole.w}x${pole.h}`);
        assert.ok(pole.trafia, `${plik}: ${pole.nazwa} is covered`);
        assert.ok(pole.nazwa.length > 0, `${plik}: a link without a name`);
      }
      await k.close();
    }
  });
}

test('ALT is the description, kept as text, else the name; the counter reads "Zdjęcie N z M"', async () => {
  const k = await kontekst(EKRANY[0]);
  const strona = await k.newPage();
  await otworz(strona, 'ekrany', 'index.html');
  const alty = await strona.$$eval('img', (o) => o.map((x) => x.alt));
  assert.deepEqual(alty, ['a.jpg', 'Molo "w" Sopocie & <b>plaza</b>', 'c.jpg', 'd.jpg']);
  await otworz(strona, 'ekrany', 'zdj2.htm');
  const licznik = await strona.locator('.licznik').evaluate((e) => e.textContent.trim());
  assert.equal(licznik, `Zdjęcie 2 z ${M}`);
  const ukryte = await strona.locator('.licznik .niewidoczne').evaluate((e) => e.getBoundingClientRect());
  assert.ok(ukryte.width <= 1 && ukryte.height <= 1, 'the word is for screen readers only');
  await k.close();
});

test('keys ← → Home End Esc and a swipe follow the photo page links; without script the links remain', async () => {
  const k = await kontekst(EKRANY[0]);
  const strona = await k.newPage();
  const gdzie = () => strona.url().split('/').pop();
  const klawisze = [['zdj2.htm', 'ArrowRight', 'zdj3.htm'], ['zdj3.htm', 'ArrowLeft', 'zdj2.htm'],
    ['zdj2.htm', 'End', `zdj${M}.htm`], [`zdj${M}.htm`, 'Home', 'zdj1.htm'], ['zdj1.htm', 'Escape', 'index.html']];
  for (const [z, klawisz, dokad] of klawisze) {
    await otworz(strona, 'ekrany', z);
    await Promise.all([strona.waitForURL((u) => u.href.endsWith(dokad)), strona.keyboard.press(klawisz)]);
    assert.equal(gdzie(), dokad, `${klawisz} on ${z}`);
  }
  await otworz(strona, 'ekrany', 'zdj1.htm');
  await strona.keyboard.press('ArrowLeft');
  await strona.keyboard.press('Alt+ArrowRight');
  await strona.waitForTimeout(300);
  assert.equal(gdzie(), 'zdj1.htm', 'nothing before the first photo, and Alt+→ is the browser\'s');

  const sesja = await k.newCDPSession(strona);
  const przesun = async (od, doX) => {
    await sesja.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: od, y: 500 }] });
    for (const x of [(od + doX) / 2, doX])
      await sesja.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y: 505 }] });
    await sesja.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  };
  await otworz(strona, 'ekrany', 'zdj2.htm');
  await Promise.all([strona.waitForURL((u) => u.href.endsWith('zdj3.htm')), przesun(320, 60)]);
  await Promise.all([strona.waitForURL((u) => u.href.endsWith('zdj2.htm')), przesun(60, 320)]);
  assert.equal(gdzie(), 'zdj2.htm');
  await k.close();

  const bezSkryptu = await kontekst(EKRANY[0], { javaScriptEnabled: false });
  const prosta = await bezSkryptu.newPage();
  await prosta.goto(url('ekrany', 'zdj2.htm'));
  await Promise.all([prosta.waitForURL((u) => u.href.endsWith('zdj3.htm')), prosta.tap('#nastepne')]);
  assert.equal(prosta.url().split('/').pop(), 'zdj3.htm');
  await bezSkryptu.close();
});

test('a photo page loads the next photo\'s large image ahead, at the screen\'s density', async () => {
  const k = await kontekst(EKRANY[0]);
  const strona = await k.newPage();
  const przed = zadania.length;
  await otworz(strona, 'ekrany', 'zdj1.htm');
  await strona.waitForTimeout(OPOZNIENIE_OBRAZU_MS * 3);
  const pobrane = zadania.slice(przed).map(([sciezka]) => sciezka.split('/').pop());
  assert.ok(pobrane.includes('duzy2x_b.jpg'), pobrane.join(' '));
  assert.ok(!pobrane.includes('duzy_b.jpg'), 'only the density the screen takes');
  await k.close();
});

test(`an index of ${TYSIAC} photos transfers at most 1.5 MB before the first scroll on the phone`, async () => {
  const k = await kontekst(EKRANY[0]);
  const strona = await k.newPage();
  const przed = zadania.length;
  await strona.goto(url('tysiac', 'index.html'), { waitUntil: 'networkidle' });
  const wPrzegladarce = await strona.evaluate(() => performance.getEntriesByType('navigation')[0].transferSize
    + performance.getEntriesByType('resource').reduce((suma, r) => suma + r.transferSize, 0));
  const miniatur = zadania.slice(przed).filter(([s]) => s.includes('/maly')).length;
  console.log(`# ${TYSIAC} photos, phone, before the first scroll: ${wPrzegladarce} bytes (${miniatur} thumbnails)`);
  assert.ok(wPrzegladarce <= LIMIT_PIERWSZEGO_EKRANU, `${wPrzegladarce} bytes`);
  assert.ok(miniatur > 0 && miniatur < TYSIAC / 4, `${miniatur} thumbnails asked for at once`);
  await strona.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight / 2));
  await strona.waitForLoadState('networkidle');
  await strona.waitForTimeout(OPOZNIENIE_OBRAZU_MS * 3);
  const poPrzewinieciu = zadania.slice(przed).filter(([s]) => s.includes('/maly')).length;
  assert.ok(poPrzewinieciu > miniatur, 'the thumbnails further down come as they come into view');
  await k.close();
});
