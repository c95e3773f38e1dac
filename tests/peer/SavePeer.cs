// The save records declared as the game's C# classes would be, read and written with .NET's
// binary formatter (Mono's). Built with mcs as HallPass.exe, so its library is
// "HallPass, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null".
//
//   mono HallPass.exe read DIR   every DIR/*.save read back, its fields to DIR/*.save.peer.txt
//   mono HallPass.exe write DIR  chosen records to DIR/*.save, their fields to DIR/*.save.txt
//   mono HallPass.exe bench N    prints the microseconds of one serialize+deserialize round
//                                trip of a profile with 6 items and 2 awards
//
// The field lists (one "Name=value" line each) are what the C++ side compares against.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("1.0.0.0")]

namespace Vantorel.Helpers {
public enum ProfileType { Nerd = 0, Cool = 1, Rich = 2 }
public enum PersonalityType { Diligence = 0, Kindness = 1, Sociability = 2, Punishment = 3 }
}

namespace Vantorel.Models {
using Vantorel.Helpers;

[Serializable]
public class UserData {
  public int KeyCount { get; set; }
  public int MoneyAmount { get; set; }
  public bool InAppReviewCompleted { get; set; }
  public bool SoundOff { get; set; }
  public bool HapticOff { get; set; }
  public bool IsGDPRCountry { get; set; }
}

[Serializable]
public class PersonalityScore {
  public PersonalityType PersonalityType;
  public int Score;
  public int TempScore;
}

[Serializable]
public class UserProfile {
  public bool Locked { get; set; }
  public int LevelIndex { get; set; }
  public int ActiveStep { get; set; }
  public bool Male { get; set; }
  public ProfileType ProfileType { get; set; }
  public List<PersonalityScore> PersonalityScores { get; set; }
  public List<string> CharacterItems { get; set; }
  public List<string> PersonlityAwards { get; set; }
}
}

namespace Peer {
using Vantorel.Helpers;
using Vantorel.Models;

public static class SavePeer {
  static string B(bool b) { return b ? "true" : "false"; }

  static void Strings(StringBuilder o, string name, List<string> list, bool capacity) {
    if (list == null) { o.Append(name).Append("=null\n"); return; }
    o.Append(name).Append(".Count=").Append(list.Count).Append('\n');
    if (capacity) o.Append(name).Append(".Capacity=").Append(list.Capacity).Append('\n');
    for (int i = 0; i < list.Count; i++) o.Append(name).Append('[').Append(i).Append("]=").Append(list[i]).Append('\n');
  }

  static string Fields(object record, bool capacity) {
    var o = new StringBuilder();
    var d = record as UserData;
    if (d != null) {
      o.Append("UserData\n");
      o.Append("KeyCount=").Append(d.KeyCount).Append('\n');
      o.Append("MoneyAmount=").Append(d.MoneyAmount).Append('\n');
      o.Append("InAppReviewCompleted=").Append(B(d.InAppReviewCompleted)).Append('\n');
      o.Append("SoundOff=").Append(B(d.SoundOff)).Append('\n');
      o.Append("HapticOff=").Append(B(d.HapticOff)).Append('\n');
      o.Append("IsGDPRCountry=").Append(B(d.IsGDPRCountry)).Append('\n');
      return o.ToString();
    }
    var p = (UserProfile)record;
    o.Append("UserProfile\n");
    o.Append("Locked=").Append(B(p.Locked)).Append('\n');
    o.Append("LevelIndex=").Append(p.LevelIndex).Append('\n');
    o.Append("ActiveStep=").Append(p.ActiveStep).Append('\n');
    o.Append("Male=").Append(B(p.Male)).Append('\n');
    o.Append("ProfileType=").Append((int)p.ProfileType).Append('\n');
    if (p.PersonalityScores == null) {
      o.Append("PersonalityScores=null\n");
    } else {
      o.Append("PersonalityScores.Count=").Append(p.PersonalityScores.Count).Append('\n');
      if (capacity) o.Append("PersonalityScores.Capacity=").Append(p.PersonalityScores.Capacity).Append('\n');
      for (int i = 0; i < p.PersonalityScores.Count; i++) {
        var s = p.PersonalityScores[i];
        o.Append("PersonalityScores[").Append(i).Append("]=").Append((int)s.PersonalityType).Append(',')
            .Append(s.Score).Append(',').Append(s.TempScore).Append('\n');
      }
    }
    Strings(o, "CharacterItems", p.CharacterItems, capacity);
    Strings(o, "PersonlityAwards", p.PersonlityAwards, capacity);
    return o.ToString();
  }

  static readonly UTF8Encoding Utf8 = new UTF8Encoding(false);

  static void Read(string dir) {
    var names = Directory.GetFiles(dir, "*.save");
    Array.Sort(names, StringComparer.Ordinal);
    foreach (var name in names) {
      string text;
      try {
        using (var s = File.OpenRead(name)) text = Fields(new BinaryFormatter().Deserialize(s), true);
      } catch (Exception e) {
        text = "ERROR " + e.GetType().Name + ": " + e.Message + "\n";
      }
      File.WriteAllText(name + ".peer.txt", text, Utf8);
    }
  }

  static void Save(string dir, string name, object record) {
    using (var s = File.Create(Path.Combine(dir, name + ".save"))) new BinaryFormatter().Serialize(s, record);
    File.WriteAllText(Path.Combine(dir, name + ".save.txt"), Fields(record, false), Utf8);
  }

  static List<PersonalityScore> FreshScores() {
    var list = new List<PersonalityScore>();
    list.Add(new PersonalityScore { PersonalityType = PersonalityType.Diligence, Score = 20 });
    list.Add(new PersonalityScore { PersonalityType = PersonalityType.Kindness, Score = 20 });
    list.Add(new PersonalityScore { PersonalityType = PersonalityType.Sociability, Score = 20 });
    list.Add(new PersonalityScore { PersonalityType = PersonalityType.Punishment, Score = 3 });
    return list;
  }

  static UserProfile FullProfile() {
    var p = new UserProfile { Locked = false, LevelIndex = 2, ActiveStep = 41, Male = true, ProfileType = ProfileType.Cool };
    p.PersonalityScores = FreshScores();
    p.PersonalityScores[1].TempScore = 4;
    p.PersonalityScores[3].Score = -2;
    p.CharacterItems = new List<string>();
    foreach (var item in new[] { "Backpack_Red", "Guitar", "Dog", "Headphones", "Schulranzen_\u00fc", "Rocket_\U0001F680" })
      p.CharacterItems.Add(item);
    p.PersonlityAwards = new List<string>();
    p.PersonlityAwards.Add("Diligence");
    p.PersonlityAwards.Add("Kindness");
    return p;
  }

  // Files whose name starts with "golden_" hold lists built by Add from empty, so our
  // encoder must reproduce them byte for byte.
  static void Write(string dir) {
    Save(dir, "golden_userdata", new UserData { KeyCount = 3, MoneyAmount = 250, SoundOff = true, IsGDPRCountry = true });
    Save(dir, "golden_userdata_extremes", new UserData { KeyCount = int.MinValue, MoneyAmount = int.MaxValue, InAppReviewCompleted = true, HapticOff = true });
    Save(dir, "golden_profile_full", FullProfile());
    Save(dir, "golden_profile_absent_lists",
         new UserProfile { Locked = true, Male = false, ProfileType = ProfileType.Rich, PersonalityScores = FreshScores() });
    Save(dir, "golden_profile_all_absent", new UserProfile());
    var empty = FullProfile();
    empty.CharacterItems = new List<string>();
    empty.PersonlityAwards = new List<string>();
    empty.PersonalityScores = new List<PersonalityScore>();
    Save(dir, "golden_profile_empty_lists", empty);
    var longer = FullProfile();
    for (int i = 0; i < 700; i++) longer.CharacterItems.Add("Item" + i);
    Save(dir, "golden_profile_700_items", longer);

    var reordered = FullProfile();
    var kindness = reordered.PersonalityScores[1];
    reordered.PersonalityScores.Remove(kindness);
    kindness.Score = 23;
    reordered.PersonalityScores.Add(kindness);
    var diligence = reordered.PersonalityScores[0];
    reordered.PersonalityScores.Remove(diligence);
    reordered.PersonalityScores.Add(diligence);
    Save(dir, "profile_reordered_scores", reordered);

    var roomy = FullProfile();
    roomy.CharacterItems = new List<string>(100);
    roomy.CharacterItems.Add("Guitar");
    roomy.CharacterItems.Add("Dog");
    roomy.PersonlityAwards = new List<string>(300);
    roomy.PersonlityAwards.Add("Sociability");
    roomy.PersonalityScores.Capacity = 5;
    Save(dir, "profile_capacities_past_counts", roomy);

    var cleared = FullProfile();
    cleared.CharacterItems.Clear();
    Save(dir, "profile_cleared_items", cleared);
  }

  static void Bench(int rounds) {
    var profile = FullProfile();
    var formatter = new BinaryFormatter();
    var stream = new MemoryStream();
    for (int i = 0; i < rounds / 10 + 1; i++) {
      stream.SetLength(0);
      formatter.Serialize(stream, profile);
      stream.Position = 0;
      formatter.Deserialize(stream);
    }
    var clock = Stopwatch.StartNew();
    for (int i = 0; i < rounds; i++) {
      stream.SetLength(0);
      formatter.Serialize(stream, profile);
      stream.Position = 0;
      formatter.Deserialize(stream);
    }
    clock.Stop();
    Console.WriteLine("{0:F2}", clock.Elapsed.TotalMilliseconds * 1000.0 / rounds);
  }

  public static int Main(string[] args) {
    if (args.Length == 2 && args[0] == "read") { Read(args[1]); return 0; }
    if (args.Length == 2 && args[0] == "write") { Write(args[1]); return 0; }
    if (args.Length == 2 && args[0] == "bench") { Bench(int.Parse(args[1])); return 0; }
    Console.Error.WriteLine("usage: HallPass.exe read DIR | write DIR | bench ROUNDS");
    return 2;
  }
}
}
