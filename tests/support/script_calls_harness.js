// Runs a screen's generated script with stand-ins for the phone's objects and
// prints what the script did to them, one line each:
//   handler <name>            a function the script assigned (later invoked)
//   call <path> <json args>   a call made on a stand-in
//   set <path> <json value>   a value stored on a stand-in
//   get <path>                a property read from a stand-in
// Every name the script does not declare (page, app, config, api, the
// components, the works) is such a stand-in. Every assigned function is then
// invoked: once with stand-in arguments, and once more per reply number or
// popup button its branches test. Exits non-zero when the script throws.
'use strict';
const fs = require('fs');

const source = fs.readFileSync(process.argv[2], 'utf8');
const lines = [];
const handlers = [];

function text(value) {
  if (pathOf.has(value)) return '<' + pathOf.get(value) + '>';
  try {
    return JSON.stringify(value);
  } catch (e) {
    return String(value);
  }
}

const pathOf = new WeakMap();

function stub(path) {
  const own = new Map();
  const target = function () {};
  const proxy = new Proxy(target, {
    get(t, key) {
      if (key === Symbol.toPrimitive) return () => '<' + path + '>';
      if (typeof key === 'symbol') return undefined;
      const full = path + '.' + key;
      lines.push('get ' + full);
      if (!own.has(key)) own.set(key, stub(full));
      return own.get(key);
    },
    set(t, key, value) {
      const full = path + '.' + String(key);
      if (typeof value === 'function' && !pathOf.has(value)) {
        lines.push('handler ' + full);
        handlers.push([full, value]);
      } else {
        lines.push('set ' + full + ' ' + text(value));
      }
      own.set(key, value);
      return true;
    },
    apply(t, self, args) {
      lines.push('call ' + path + ' ' + '[' + args.map(text).join(',') + ']');
      return stub(path + '()');
    },
  });
  pathOf.set(proxy, path);
  return proxy;
}

// The script's free names: a stand-in each, or the function assigned to it;
// only the few built-ins the generated script uses stay themselves, so a
// component named like another built-in is a component, as on the phone.
const builtIns = new Set(['Number', 'String', 'undefined']);
const globals = new Map();
const scope = new Proxy(Object.create(null), {
  has(t, key) {
    return typeof key === 'string' && !builtIns.has(key);
  },
  get(t, key) {
    if (key === Symbol.unscopables) return undefined;
    if (!globals.has(key)) globals.set(key, stub(String(key)));
    return globals.get(key);
  },
  set(t, key, value) {
    if (typeof value === 'function' && !pathOf.has(value)) {
      lines.push('handler ' + String(key));
      handlers.push([String(key), value]);
    } else {
      lines.push('set ' + String(key) + ' ' + text(value));
    }
    globals.set(key, value);
    return true;
  },
});

function numbersTested(fn, pattern) {
  const found = new Set();
  for (const m of fn.toString().matchAll(pattern)) found.add(m[1]);
  return [...found];
}

try {
  // eslint-disable-next-line no-new-func
  new Function('scope', 'with (scope) {\n' + source + '\n}')(scope);
  for (const [name, fn] of handlers) {
    const args = [];
    for (let i = 0; i < fn.length; ++i) args.push(stub(name + '#' + i));
    fn(...args);
    // The branches of a reply or a popup answer only to their own number.
    for (const code of numbersTested(fn, /requestCode == (\d+)/g)) fn(Number(code), stub(name + '#json'));
    for (const button of numbersTested(fn, /"(\d+)" == type/g)) fn(button);
  }
} catch (e) {
  process.stdout.write(lines.join('\n') + '\n');
  process.stderr.write('the script threw: ' + (e && e.stack ? e.stack : String(e)) + '\n');
  process.exit(1);
}
process.stdout.write(lines.join('\n') + (lines.length ? '\n' : ''));
